// What a command has to tell the user once it is over. The session only says
// it; whoever ran the command shows it (the window in its boxes, the command
// line on its error stream).
#pragma once

#include <QString>

#include <vector>

class TPrompts;

struct TNotice {
  enum class TKind {
    Message, // a simple message box
    Error,   // an error box with the command's caption; Details gives the system's reason
  };
  TKind Kind = TKind::Message;
  QString Caption;
  QString Text;
  QString Details;

  static TNotice Message(const QString& Text) { return {TKind::Message, {}, Text, {}}; }
  static TNotice Error(const QString& Caption, const QString& Text, const QString& Details = {}) {
    return {TKind::Error, Caption, Text, Details};
  }

  bool operator==(const TNotice&) const = default;
};

// Tells every notice, in order, through the prompts.
void TellNotices(TPrompts& Prompts, const std::vector<TNotice>& Notices);
