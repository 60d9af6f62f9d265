// The about box: the program's picture, its version line and the homepage link.
#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class TUrlOpener;

class TAboutBox : public QDialog {
  Q_OBJECT
public:
  TAboutBox(std::shared_ptr<TUrlOpener> Urls, QWidget* Parent = nullptr);

  void SetHomePage(const QString& Address);
  QString HomePage() const { return HomePageAddress; }

  QLabel* Image1;
  QLabel* Version;
  QLabel* Comments;
  QLabel* Label2;
  QPushButton* OKButton;

public slots:
  void FormCreate();
  void CommentsClick();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void changeEvent(QEvent* Event) override;

private:
  // Sets every text the box shows in the current language.
  void Retranslate();
  void ShowHomePage();

  std::shared_ptr<TUrlOpener> Urls;
  QString HomePageAddress;
  bool HomePageGiven = false;
};
