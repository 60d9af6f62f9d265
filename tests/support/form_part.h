// A window's component found by its object name, as a user finds it on screen:
// the main window keeps its widgets to itself.
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

template <typename T>
T* Part(const QObject& Window, const char* Name) {
  T* Found = Window.findChild<T*>(QString::fromLatin1(Name));
  if (!Found)
    throw std::logic_error(std::string("The window has no component named ") + Name);
  return Found;
}
