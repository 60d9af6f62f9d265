// The command line's reading commands as a process: list, show with its
// selectors and plot, the JSON output parsed back, help, version, and how the
// driver's own file is found.
#include "cli_preferences.h"
#include "cli_process.h"
#include "curve_response.h"
#include "data_class_xml.h"
#include "graph_image.h"
#include "temp_folder.h"
#include "ui_draw.h"
#include "wacom_names.h"

#include <QImage>
#include <QPainter>
#ifdef QUILLMERE_HAVE_QT_SVG
#include <QSvgRenderer>
#endif
#include <nlohmann/json.hpp>

#include <vector>

namespace {

using TCliReadTest = TCliFileTest;

// The tests run the command line as a process, check its exit code, then compare standard output,
// standard error or the parsed JSON with what is expected. Those that go through With work on the
// fixture's File; others write or copy a preference file into Folder and name it with --file, and
// the last passes no file, so that the program has to find one. The force and plot tests take
// expectations from the program's own classes instead of literals. Curve indexes count through the
// whole file, so most expected numbers rest on the order that this first test pins.
TEST_F(TCliReadTest, ListsTabletsApplicationsAndCurvesInTheEditorsOrder) {
  const TCliResult Result = Run(With({"list"}));
  ASSERT_EQ(Result.ExitCode, 0) << Result;
  // The whole text is compared, so order, spacing and the heading line are all fixed here. Curve
  // indexes run on from one tablet to the next, while applications show their own number: the
  // eraser in Krita on tablet 1 follows four curves of tablet 0 and three of its own tablet, which
  // makes it curve 7, and its application is 5 although it is the second one listed.
  EXPECT_EQ(Result.Out, "curve INDEX: [pen /] button, resolution: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER\n"
                        "tablet 0: Intuos Pro M\n"
                        "  application 0: All Other Applications\n"
                        "    curve 0: Tip, 8191: 41 40 4097 4095 8190 8191 8151 40\n"
                        "    curve 1: Eraser, 8191: 81 80 2732 2730 8190 8191 8111 80\n"
                        "  application 5: Krita\n"
                        "    curve 2: Tip, 8191: 51 50 4097 4095 8190 8191 8141 50\n"
                        "    curve 3: Eraser, 8191: 101 100 2732 2730 8190 8191 8091 100\n"
                        "tablet 1: Cintiq 16\n"
                        "  application 0: All Other Applications\n"
                        "    curve 4: Tip, 1023: 5 4 513 511 1022 1023 1019 4\n"
                        "    curve 5: Eraser, 1023: 9 8 343 341 1022 1023 1015 8\n"
                        "  application 5: Krita\n"
                        "    curve 6: Tip, 1023: 7 6 513 511 1022 1023 1017 6\n"
                        "    curve 7: Eraser, 1023: 13 12 343 341 1022 1023 1011 12\n");
  EXPECT_EQ(Result.Err, "");
}

TEST_F(TCliReadTest, ListsAsJsonThatReadsBack) {
  const TCliResult Result = Run(With({"list", "--json"}));
  ASSERT_EQ(Result.ExitCode, 0) << Result;
  // parse throws on anything that is not one JSON document, so a stray line on standard output
  // fails the test here.
  const nlohmann::json List = nlohmann::json::parse(Result.Out);
  EXPECT_EQ(List["file"], File);
  ASSERT_EQ(List["tablets"].size(), 2u);
  const nlohmann::json& Cintiq = List["tablets"][1];
  EXPECT_EQ(Cintiq["number"], 1);
  EXPECT_EQ(Cintiq["name"], "Cintiq 16");
  ASSERT_EQ(Cintiq["applications"].size(), 2u);
  // The array is indexed by position and "number" holds the application's own number, so position
  // 1 carries 5.
  EXPECT_EQ(Cintiq["applications"][1]["number"], 5);
  EXPECT_EQ(Cintiq["applications"][1]["name"], "Krita");
  const nlohmann::json& Eraser = Cintiq["applications"][1]["curves"][1];
  EXPECT_EQ(Eraser["index"], 7);
  EXPECT_EQ(Eraser["button"], "Eraser");
  EXPECT_EQ(Eraser["buttonNumber"], 1);
  EXPECT_EQ(Eraser["resolution"], 1023);
  // Two nlohmann::json objects compare equal whatever order their keys were written in, so this
  // checks the values alone; the order needs the separate check below.
  EXPECT_EQ(Eraser["values"], nlohmann::json::parse(R"({"P1X": 13, "P1Y": 12, "P2X": 343, "P2Y": 341,
                                                         "P3X": 1022, "P3Y": 1023, "UPPER": 1011, "LOWER": 12})"));
  // The values come in the editor's order, as they are shown.
  std::vector<std::string> Order;
  // ordered_json keeps the keys as they stand in the text. Plain json sorts them by name and would
  // put LOWER first whatever the program wrote.
  const nlohmann::ordered_json Ordered = nlohmann::ordered_json::parse(Result.Out);
  for (const auto& Item : Ordered["tablets"][0]["applications"][0]["curves"][0]["values"].items())
    Order.push_back(Item.key());
  EXPECT_EQ(Order, (std::vector<std::string>{"P1X", "P1Y", "P2X", "P2Y", "P3X", "P3Y", "UPPER", "LOWER"}));
}

TEST_F(TCliReadTest, EverySelectorMeansItsCurve) {
  struct TCase {
    const char* Name;
    QStringList Selector;
    int Index;
  };
  // Each case must end at exactly one curve. The parts of a path are tablet, application and
  // button, each given by name or by number, and names match in any case. In "1/5/1" the 5 is
  // Krita's application number, not its position, so the path means tablet 1, Krita, button 1
  // (Eraser), which is curve 7. The options take the same names and numbers and may mix the two.
  const std::vector<TCase> Cases = {
      {"index", {"6"}, 6},
      {"index zero", {"0"}, 0},
      {"names", {"Cintiq 16/Krita/Eraser"}, 7},
      {"numbers", {"1/5/1"}, 7},
      {"names in another case", {"cintiq 16/KRITA/tip"}, 6},
      {"options by name", {"--tablet", "Intuos Pro M", "--app", "Krita", "--button", "Eraser"}, 3},
      {"options by number", {"--tablet", "0", "--app", "0", "--button", "1"}, 1},
      {"options mixed", {"--tablet", "1", "--app", "All Other Applications", "--button", "Tip"}, 4},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCliResult Result = Run(With(QStringList{"show", "--json"} + Case.Selector));
    // A failed ASSERT leaves the whole test, so the cases after it do not run; the trace above
    // names the one that stopped it.
    ASSERT_EQ(Result.ExitCode, 0) << Result;
    EXPECT_EQ(nlohmann::json::parse(Result.Out)["index"], Case.Index);
  }
}

// One tablet over USB and over the wireless kit: listed and chosen by the names
// the window gives them.
TEST_F(TCliReadTest, OneTabletOverTwoConnectionsHasTwoNames) {
  const TTabletEntry Usb{"Intuos pro S", {{0, TCurveEntry{}, std::nullopt}}, "90833684"};
  TTabletEntry Wireless = Usb;
  // The copy differs in this field alone. Both tablets carry the name "Intuos pro S", so the "
  // (2)" expected below is added by the program and is not in the file.
  Wireless.WirelessAddress = "8C:DE:52:00:11:22";
  const QString Twins = QString::fromStdString(
      Folder.Write("twins/Wacom_Tablet.dat", PreferenceXml({{0, "All Other Applications"}}, {Usb, Wireless})));
  const TCliResult List = Run({"list", "--file", Twins});
  ASSERT_EQ(List.ExitCode, 0) << List;
  EXPECT_NE(List.Out.find("tablet 0: Intuos pro S\n"), std::string::npos) << List.Out;
  EXPECT_NE(List.Out.find("tablet 1: Intuos pro S (2)\n"), std::string::npos) << List.Out;
  // The added " (2)" has to work as input too, here mixed with an application number and a button
  // name. Each tablet holds one curve, so the second tablet's curve has index 1.
  const TCliResult Show = Run({"show", "Intuos pro S (2)/0/Tip", "--json", "--file", Twins});
  ASSERT_EQ(Show.ExitCode, 0) << Show;
  EXPECT_EQ(nlohmann::json::parse(Show.Out)["index"], 1);
  EXPECT_EQ(nlohmann::json::parse(Show.Out)["tablet"]["name"], "Intuos pro S (2)");
}

// A Pro Pen 2 and a Pro Pen 3D in Krita: listed, chosen and copied as the
// window lists them.
TEST_F(TCliReadTest, PensAreListedChosenAndCopiedAsThemselves) {
  // The commands get a copy in the temporary folder, so the shared fixture is never the file they
  // are pointed at.
  const QString TwoPens = QString::fromStdString(
      Folder.Write("pens/Wacom_Tablet.dat", TTempFolder::Read(QUILLMERE_FIXTURES "/two_pens.dat")));
  const std::string ProPen2(StylusName(0x842).value_or("Pen 0x4842"));
  const std::string ProPen3D(StylusName(0x80842).value_or("Pen 0x80842"));
  const TCliResult List = Run({"list", "--file", TwoPens});
  ASSERT_EQ(List.ExitCode, 0) << List;
  // A curve of All Other Applications is listed without a pen's name, unlike the Krita curves
  // below.
  EXPECT_NE(List.Out.find("  application 0: All Other Applications\n"
                          "    curve 0: Tip, 8191: 0 160 5300 3000 8191 8191 68 4\n"),
            std::string::npos)
      << List.Out;
  // The text runs on into the next tablet's heading, which also pins curve 4 as the last one of
  // tablet 0; the curves of tablet 1 therefore start at 5.
  EXPECT_NE(List.Out.find("    curve 3: " + ProPen2 +
                          " / Eraser, 8191: 0 160 4200 4000 8191 8191 160 96\n"
                          "    curve 4: " +
                          ProPen3D +
                          " / Tip, 8191: 0 160 4800 2400 8191 8191 100 36\n"
                          "tablet 1: Intuos pro S (2)\n"),
            std::string::npos)
      << List.Out;

  // The serial finds curve 0 as well, although the list prints no pen for it. A bare "1" is the
  // pen's number on its tablet, and "*" in the pen's place accepts any pen. Copying curve 2 to all
  // reaches curve 0 only: curve 4 is the other pen's tip and curve 5 is on the other tablet.
  const struct {
    const char* Name;
    QStringList Arguments;
    std::vector<int> Curves;
  } Cases[] = {
      {"pen by name", {"list", "--pen", QString::fromStdString(ProPen3D)}, {4}},
      {"pen by serial", {"list", "--pen", "173856391", "--button", "Tip"}, {0, 2, 5}},
      {"pen by its number on its tablet", {"list", "--pen", "1"}, {4}},
      {"four parts", {"show", QString::fromStdString("Intuos pro S/Krita/" + ProPen2 + "/Eraser")}, {3}},
      {"four parts, any pen", {"show", "Intuos pro S (2)/0/*/Tip"}, {5}},
      {"copy to all: the same end of the same pen", {"copy", "2", "--to-all"}, {0}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TCliResult Result = Run(Case.Arguments + QStringList{"--json", "--file", TwoPens});
    ASSERT_EQ(Result.ExitCode, 0) << Result;
    const nlohmann::json Json = nlohmann::json::parse(Result.Out);
    // The three commands answer in different shapes: show has "index" at the top, copy has
    // "changes" and list has "tablets". A missing key yields an empty array and its loop does
    // nothing, so a single vector serves them all, in the order reported.
    std::vector<int> Curves;
    if (Json.contains("index"))
      Curves.push_back(Json["index"]);
    for (const auto& Change : Json.value("changes", nlohmann::json::array()))
      Curves.push_back(Change["curve"]["index"]);
    for (const auto& Tablet : Json.value("tablets", nlohmann::json::array()))
      for (const auto& Application : Tablet["applications"])
        for (const auto& Curve : Application["curves"])
          Curves.push_back(Curve["index"]);
    EXPECT_EQ(Curves, Case.Curves);
  }

  const TCliResult Show = Run({"show", "4", "--json", "--file", TwoPens});
  ASSERT_EQ(Show.ExitCode, 0) << Show;
  // JSON holds the type as a plain number, so the hexadecimal literal here only helps the reader.
  // The number 1 is the same one that "--pen 1" matched above.
  EXPECT_EQ(nlohmann::json::parse(Show.Out)["pen"],
            (nlohmann::json{{"number", 1}, {"name", ProPen3D}, {"type", 0x80842}, {"serial", 50535682}}));
  // Entries that name no pen are no pen's a selector can name.
  const TCliResult Unnamed = Run(With({"list", "--pen", "0"}));
  EXPECT_NE(Unnamed.ExitCode, 0) << Unnamed;
  EXPECT_NE(Unnamed.Err.find("no curve is pen 0"), std::string::npos) << Unnamed;
}

TEST_F(TCliReadTest, ShowsOneCurveAsTextAndAsJson) {
  const TCliResult Text = Run(With({"show", "Intuos Pro M/Krita/Tip"}));
  ASSERT_EQ(Text.ExitCode, 0) << Text;
  EXPECT_EQ(Text.Out, "curve 2\ntablet 0: Intuos Pro M\napplication 5: Krita\nbutton 0: Tip\nresolution 8191\n"
                      "P1X 51\nP1Y 50\nP2X 4097\nP2Y 4095\nP3X 8190\nP3Y 8191\nUPPER 8141\nLOWER 50\n");

  // This is the same curve as above, now chosen by index, so the two selectors and the two formats
  // have to agree.
  const TCliResult Json = Run(With({"show", "2", "--json"}));
  ASSERT_EQ(Json.ExitCode, 0) << Json;
  // The whole object is compared, so an added or missing key fails. An entry that names no pen
  // still has the "pen" key, with null as its value.
  EXPECT_EQ(nlohmann::json::parse(Json.Out), nlohmann::json::parse(R"({
      "index": 2, "tablet": {"number": 0, "name": "Intuos Pro M"},
      "application": {"number": 5, "name": "Krita"}, "pen": null, "button": {"number": 0, "name": "Tip"},
      "resolution": 8191,
      "values": {"P1X": 51, "P1Y": 50, "P2X": 4097, "P2Y": 4095, "P3X": 8190, "P3Y": 8191, "UPPER": 8141, "LOWER": 50}})"));
}

// The output a curve gives a force pressed from the air, and whether it touches,
// on a tip as the driver writes it: thresholds 1 / 17, the curve from force 40.
TEST_F(TCliReadTest, ShowsTheOutputAndTheContactOfAForce) {
  const std::string DriverFile = Folder.Write(
      "driver/Wacom_Tablet.dat",
      PreferenceXml({{0, "All Other Applications"}},
                    {{"Intuos Pro S", {{0, TCurveEntry{"Tip", 2047, 17, 1, "40 0 239 23 1407 2047"}, {}}}}}));
  // The curve is read from the very file the command gets, so Response works on the same numbers.
  // The file's points are pairs of force and output: (40, 0), (239, 23) and (1407, 2047).
  const Pen Curve = TXMLHandler(DriverFile).GetPens().at(0);
  struct TCase {
    const char* Force;
    std::string Text; // the last three lines
    double Output;
    bool Touching;
  };
  // Contact and output are separate questions. 16.5 lies just under the upper threshold of 17 and
  // does not touch; 17 touches, yet gives 0 because the curve only starts at force 40. 1407 is the
  // last point's force and gives the full 2047.
  const TCase Cases[] = {
      {"16.5", "force 16.5\noutput 0\ntouching no\n", 0, false},
      {"17", "force 17\noutput 0\ntouching yes\n", 0, true},
      {"100", "", Response(Curve, 100), true},
      {"1407", "force 1407\noutput 2047\ntouching yes\n", 2047, true},
  };
  // The curve's own value at 100, not full output.
  ASSERT_NEAR(Response(Curve, 100), 32.91, 0.01);
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Force);
    const QStringList Arguments = {"show", "0", "--response", Case.Force, "--file", QString::fromStdString(DriverFile)};
    const TCliResult Text = Run(Arguments);
    ASSERT_EQ(Text.ExitCode, 0) << Text;
    // An empty Text means that the printed digits are not pinned; the output for force 100 is then
    // checked through the JSON only.
    if (!Case.Text.empty()) {
      // Beginning the match at the LOWER line proves that the three response lines follow the
      // curve's values directly, with nothing in between or after.
      EXPECT_TRUE(Text.Out.ends_with("LOWER 1\n" + Case.Text)) << Text.Out;
    }
    const TCliResult Json = Run(QStringList(Arguments) << "--json");
    ASSERT_EQ(Json.ExitCode, 0) << Json;
    const nlohmann::json Reported = nlohmann::json::parse(Json.Out)["response"];
    EXPECT_EQ(Reported["force"], std::stod(Case.Force));
    // The output passes through decimal text on its way here, so it is compared within a few units
    // in the last place instead of bit for bit.
    EXPECT_DOUBLE_EQ(Reported["output"].get<double>(), Case.Output);
    EXPECT_EQ(Reported["touching"], Case.Touching);
  }
}

TEST_F(TCliReadTest, ListsOnlyTheCurvesTheOptionsMean) {
  const TCliResult Result = Run(With({"list", "--json", "--app", "Krita", "--button", "Tip"}));
  ASSERT_EQ(Result.ExitCode, 0) << Result;
  std::vector<int> Indexes;
  const nlohmann::json List = nlohmann::json::parse(Result.Out);
  for (const auto& Tablet : List["tablets"])
    for (const auto& Application : Tablet["applications"])
      for (const auto& Curve : Application["curves"])
        Indexes.push_back(Curve["index"]);
  // Filtering does not renumber: the two tips keep the indexes they have in the full list, so a
  // number read here still works as a selector.
  EXPECT_EQ(Indexes, (std::vector<int>{2, 6}));
}

// The picture the window's graph shows for the curve at Index of File.
QImage WindowGraph(const std::string& File, std::int32_t Index) {
  const TXMLHandler Handler(File);
  TGraphImage Image;
  Image.resize(500, 500);
  TDrawClass Graph(&Image);
  Graph.ShowPen(Handler.GetPens().at(static_cast<std::size_t>(Index)));
  return Image.Picture().copy();
}

TEST_F(TCliReadTest, PlotsTheSamePixelsAsTheWindowsGraph) {
  // Curve 2 is a tip with resolution 8191 and curve 5 an eraser with 1023, so both resolutions and
  // both pen ends are drawn.
  for (const std::int32_t Index : {2, 5}) {
    SCOPED_TRACE(Index);
    const QImage Expected = WindowGraph(File, Index);
    const std::string Png = Folder.File("curve.png");
    const TCliResult Result = Run(With({"show", QString::number(Index), "--plot", QString::fromStdString(Png)}));
    ASSERT_EQ(Result.ExitCode, 0) << Result;
    EXPECT_NE(Result.Err.find("Drawn into " + Png + "\n"), std::string::npos) << Result;
    const QImage Plot(QString::fromStdString(Png));
    // QImage reports a missing or unreadable file only by being null.
    ASSERT_FALSE(Plot.isNull());
    // A PNG may load in another pixel format, so it is converted first and the comparison is about
    // pixels alone.
    EXPECT_EQ(Plot.convertToFormat(QImage::Format_RGB32), Expected);

#ifdef QUILLMERE_HAVE_QT_SVG
    // The suffix is in capitals on purpose of the check: the program has to accept it in any case.
    const std::string Svg = Folder.File("curve.SVG");
    ASSERT_EQ(Run(With({"show", QString::number(Index), "--plot", QString::fromStdString(Svg)})).ExitCode, 0);
    QSvgRenderer Renderer(QString::fromStdString(Svg));
    ASSERT_TRUE(Renderer.isValid());
    // With a view box of 500 by 500 the drawing maps onto the image below at a scale of 1, which
    // an exact comparison needs.
    EXPECT_EQ(Renderer.viewBox(), QRect(0, 0, 500, 500));
    QImage Drawn(500, 500, QImage::Format_RGB32);
    // A new QImage has undefined pixels. Filling it with one loud colour makes any spot the SVG
    // leaves unpainted show up as a difference.
    Drawn.fill(Qt::magenta);
    QPainter Painter(&Drawn);
    Renderer.render(&Painter);
    // The painter has to finish before the image is read.
    Painter.end();
    EXPECT_EQ(Drawn, Expected);
#endif
  }
}

TEST_F(TCliReadTest, HelpAndVersionGoToStandardOutput) {
  const TCliResult Help = Run({"--help"});
  EXPECT_EQ(Help.ExitCode, 0);
  for (const char* Text : {"Usage:", "list", "show SELECTOR", "set SELECTOR P1X P1Y P2X P2Y P3X P3Y UPPER LOWER",
                           "copy SELECTOR --to SELECTOR", "export SELECTOR FILE", "import FILE SELECTOR", "--apply",
                           "--save", "--json", "--plot", "--config", "Exit codes:", "3 written"})
    EXPECT_NE(Help.Out.find(Text), std::string::npos) << Text;
  EXPECT_EQ(Help.Err, "");

  const TCliResult Version = Run({"--version"});
  EXPECT_EQ(Version.ExitCode, 0);
  EXPECT_EQ(Version.Out, "quillmere-cli " QUILLMERE_VERSION "\n");
}

// Which of the driver's files exist, what the arguments add, and what is read.
TEST_F(TCliProcessTest, FindsTheDriversFileAsTheWindowDoes) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Files;
    QStringList Arguments;
    int ExitCode;
    std::string Expected; // the tablet listed, or a part of the message
  };
  // Several files without a choice is exit code 2, since an argument settles it; a file that is
  // not there is exit code 1. A chosen file that is missing is not replaced by another that
  // exists: "pen" fails although Wacom_Tablet.dat is present.
  const std::vector<TCase> Cases = {
      {"only Pen_Tablet.dat", {"Pen_Tablet.dat"}, {}, 0, "Pen_Tablet"},
      {"several, chosen",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat", "ISD_Tablet.dat"},
       {"--config", "tabletpc"},
       0,
       "ISD_Tablet"},
      {"several, not chosen",
       {"Wacom_Tablet.dat", "ISD_Tablet.dat"},
       {},
       2,
       "several driver files exist: Wacom_Tablet.dat (--config intuos), ISD_Tablet.dat (--config tabletpc)"},
      {"the chosen one missing", {"Wacom_Tablet.dat"}, {"--config", "pen"}, 1, "Wacom preference file not found..."},
      {"none", {}, {}, 1, "Wacom preference file not found..."},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Files left by the case before would be found as well, and "none" could not be tested.
    std::filesystem::remove_all(Folder.File("AppData"));
    for (const std::string& Name : Case.Files)
      // Each file's one tablet is named after the file, to tell which was read.
      WriteDriverFile(Name, PreferenceXml({{0, "All Other Applications"}},
                                          {{Name.substr(0, Name.find('.')), {{0, TCurveEntry{}, std::nullopt}}}}));
    // No --file is passed, so the program has to search for itself.
    const TCliResult Result = Run(QStringList{"list", "--json"} + Case.Arguments);
    EXPECT_EQ(Result.ExitCode, Case.ExitCode) << Result;
    if (Case.ExitCode == 0)
      EXPECT_EQ(nlohmann::json::parse(Result.Out)["tablets"][0]["name"], Case.Expected);
    else
      EXPECT_NE(Result.Err.find(Case.Expected), std::string::npos) << Result;
  }
}

} // namespace
