// Acts on the next modal dialog while a blocking call shows it, and closes it
// (failing the test) should the action leave it open, so a test never hangs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

class TModalDriver {
public:
  explicit TModalDriver(std::function<void(QWidget*)> Act) : Act(std::move(Act)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] { Tick(); });
    Timer.start(10);
  }
  bool Acted() const { return Done; }

private:
  void Tick() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (!Modal)
      return;
    if (!Done) {
      Done = true;
      Act(Modal);
      return;
    }
    ADD_FAILURE() << "The dialog stayed open";
    if (auto* Dialog = qobject_cast<QDialog*>(Modal))
      Dialog->reject();
    else
      Modal->close();
  }

  QTimer Timer;
  std::function<void(QWidget*)> Act;
  bool Done = false;
};
