// The windows at the resolution CTest gives the screen (--screen-dpi 96, 120, 144
// and 192): where the dialogs appear, and what the scaled controls show.
#include "form_about.h"
#include "form_choose_conf.h"
#include "form_edit.h"
#include "form_part.h"
#include "form_scaling.h"
#include "form_tablet.h"
#include "graph_image.h"
#include "graph_style.h"
#include "program_folder.h"
#include "temp_folder.h"
#include "ui_draw.h"
#include "under_wine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

int Dpi() {
  return PrimaryScreenDpi().X;
}

int Scaled(int Value) {
  return ScaleFromDpi(Value, Dpi(), 96);
}

// The four windows, made and scaled as the program's start-up does.
class ScaledWindows : public testing::Test {
protected:
  void SetUp() override {
    SetProgramFolder(Program.Path());
    TabletForm = std::make_unique<TTabletForm>(TDesktop{});
    FormChoose = std::make_unique<TFormChoose>();
    AboutBox = std::make_unique<TAboutBox>(nullptr);
    // The default homepage, the README beside the program: a path that wraps.
    AboutBox->SetHomePage(QUrl::fromLocalFile(QString::fromStdString(ShippedReadmePath())).toString());
    FormEdit = std::make_unique<TFormEdit>(nullptr);
    ScaleFormsFromDpi({TabletForm.get(), FormChoose.get(), AboutBox.get(), FormEdit.get()}, 96, PrimaryScreenDpi());
  }
  void TearDown() override {
    TabletForm.reset();
    SetProgramFolder("");
  }

  TTempFolder Program;
  std::unique_ptr<TTabletForm> TabletForm;
  std::unique_ptr<TFormChoose> FormChoose;
  std::unique_ptr<TAboutBox> AboutBox;
  std::unique_ptr<TFormEdit> FormEdit;
};

TEST_F(ScaledWindows, ScreenHasTheResolutionUnderTest) {
  const QByteArray Asked = qgetenv("QT_FONT_DPI");
  ASSERT_FALSE(Asked.isEmpty()) << "run through CTest, which passes --screen-dpi";
  EXPECT_EQ(Dpi(), Asked.toInt());
  EXPECT_EQ(Part<TGraphImage>(*TabletForm, "Image")->width(), Scaled(500));
}

TEST_F(ScaledWindows, EveryDialogOpensCentredOnTheScreen) {
  if (UnderWine())
    GTEST_SKIP() << "Wine draws the window frames itself, and Qt's first placement of a dialog there "
                    "misses the screen's centre by the frame's size";
  const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QDialog* Dialog;
    QSize Designed;
  };
  for (const Case& C :
       {Case{FormChoose.get(), {338, 49}}, Case{FormEdit.get(), {393, 159}}, Case{AboutBox.get(), {366, 135}}}) {
    QDialog* Dialog = C.Dialog;
    SCOPED_TRACE(Dialog->objectName().toStdString());
    Dialog->show();
    QApplication::processEvents();
    const QRect Frame = Dialog->frameGeometry();
    EXPECT_NEAR(Frame.center().x(), Screen.center().x(), 1);
    EXPECT_NEAR(Frame.center().y(), Screen.center().y(), 1);
    EXPECT_EQ(Dialog->size(), QSize(Scaled(C.Designed.width()), Scaled(C.Designed.height())));
    Dialog->hide();
  }
}

// The axis pictures are painted at the size of their scaled controls: the bar
// reaches the far end of the control, at one picture pixel per screen pixel.
TEST_F(ScaledWindows, AxisPicturesFillTheirControls) {
  struct Case {
    QLabel* Picture;
    bool Across;
  };
  for (const Case& C :
       {Case{Part<QLabel>(*TabletForm, "Image_Bottom"), true}, Case{Part<QLabel>(*TabletForm, "Image_Right"), false}}) {
    SCOPED_TRACE(C.Picture->objectName().toStdString());
    const QSize Size = C.Picture->size();
    const QImage Shown = C.Picture->grab().toImage();
    EXPECT_EQ(C.Picture->pixmap().size(), Size * C.Picture->devicePixelRatioF());
    const QRgb Background = C.Picture->palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
    // The bar's far end lies at 484.5 of the designed 500 pixels.
    const int Length = C.Across ? Size.width() : Size.height();
    int Far = -1;
    for (int I = 0; I < Length; ++I) {
      const QRgb Colour =
          (C.Across ? Shown.pixel(I, Size.height() / 2) : Shown.pixel(Size.width() / 2, Length - 1 - I)) & 0xFFFFFFu;
      if (Colour != Background)
        Far = I;
    }
    EXPECT_GE(Far, Length * 484 / 500 - 1);
    EXPECT_LT(Far, Length);
  }
}

// Texts and glyphs grow with the controls that hold them.
TEST_F(ScaledWindows, TextsAndGlyphsGrowWithTheirControls) {
  struct Case {
    QWidget* Control;
    int FontPixels;
    bool Bold;
    int Glyph;
  };
  for (const Case& C :
       {Case{TabletForm.get(), 11, false, 0}, Case{Part<QLabel>(*TabletForm, "LabelPY"), 11, false, 0},
        Case{Part<QPushButton>(*TabletForm, "BtApply"), 11, true, 24},
        Case{Part<QToolButton>(*TabletForm, "BtOpen"), 11, false, 24},
        Case{Part<QPushButton>(*TabletForm, "BtReset"), 11, false, 24}, Case{FormEdit->OKButton, 11, true, 0},
        Case{AboutBox->Version, 11, true, 0}, Case{FormChoose->WB, 11, false, 0}}) {
    SCOPED_TRACE(C.Control->objectName().toStdString());
    EXPECT_EQ(C.Control->font().pixelSize(), Scaled(C.FontPixels));
    EXPECT_EQ(C.Control->font().bold(), C.Bold);
    if (C.Glyph) {
      EXPECT_EQ(static_cast<QAbstractButton*>(C.Control)->iconSize(), QSize(Scaled(C.Glyph), Scaled(C.Glyph)));
    }
  }
}

// Every label of the four windows shows its text in full, in a font scaled
// with the window.
TEST_F(ScaledWindows, EveryLabelShowsItsTextInFull) {
  for (QWidget* Window :
       std::initializer_list<QWidget*>{TabletForm.get(), FormChoose.get(), AboutBox.get(), FormEdit.get()}) {
    for (QLabel* Label : Window->findChildren<QLabel*>()) {
      if (Label->text().isEmpty())
        continue;
      SCOPED_TRACE(Label->objectName().toStdString());
      if (Label->wordWrap())
        EXPECT_GE(Label->height(), Label->heightForWidth(Label->width()));
      else
        EXPECT_GE(Label->width(), QFontMetrics(Label->font()).horizontalAdvance(Label->text()));
      EXPECT_EQ(Label->font().pixelSize(), Scaled(11));
    }
  }
}

struct TInk {
  int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
  void Add(int X, int Y) {
    Left = std::min(Left, X);
    Right = std::max(Right, X);
    Top = std::min(Top, Y);
    Bottom = std::max(Bottom, Y);
  }
};

// Pixels of the corner labels' colour within Area.
TInk LabelInk(const QImage& Picture, QRect Area) {
  TInk Ink;
  for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
    for (int X = Area.left(); X <= Area.right(); ++X)
      if ((Picture.pixel(X, Y) & 0xFFFFFFu) == GraphStyle::LabelColor)
        Ink.Add(X, Y);
  return Ink;
}

// The resolution label ends 5 scaled pixels left of the plot area's right edge
// whatever its width, its top 5 pixels below the top edge; "[0,0]" stays inside
// the plot area's lower-left corner.
TEST_F(ScaledWindows, CornerLabelsLieInsideThePlotArea) {
  for (const std::int32_t Resolution : {1023, 8191, 65535}) {
    SCOPED_TRACE(Resolution);
    Pen Curve;
    Curve.PressureResolution = Resolution;
    Curve.P2X = Curve.P2Y = Curve.P3X = Curve.P3Y = Resolution;
    APen Pens;
    Pens.push_back(Curve);
    TGraphImage Image;
    Image.resize(Scaled(500), Scaled(500));
    TDrawClass Graph(&Image);
    Graph.ShowPen(Pens[0]);
    const QImage& Picture = Image.Picture();
    const int W = Picture.width(), H = Picture.height(), m = 16;

    const TInk Upper = LabelInk(Picture, QRect(0, 0, W, H / 3));
    ASSERT_GE(Upper.Right, 0);
    EXPECT_LE(Upper.Right, W - m - Scaled(5) - 1);
    // The last glyph's ink ends short of its advance by its side bearing, which
    // grows with the font and differs between the platforms' fonts.
    EXPECT_GE(Upper.Right, W - m - Scaled(5) - Scaled(3));
    EXPECT_GT(Upper.Left, m);
    EXPECT_GE(Upper.Top, m + 5);
    EXPECT_LE(Upper.Top, m + 5 + Scaled(4));

    const TInk Lower = LabelInk(Picture, QRect(0, 2 * H / 3, W / 3, H / 3));
    ASSERT_GE(Lower.Right, 0);
    EXPECT_GT(Lower.Left, m);
    EXPECT_LT(Lower.Bottom, H - m - 1);
  }
}

} // namespace
