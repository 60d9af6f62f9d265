// What reading a preference file came to: usable, or why not, in words the
// user can be shown.
#pragma once

#include <string>

enum class TReadStatus {
  Loaded,         // at least one curve, no error
  NoCurves,       // read without error, but no curve in it
  CannotOpen,     // missing, no regular file, or refused by the system
  TooLarge,       // larger than any preference file, refused unread
  NotWellFormed,  // not XML, or cut off
  TooDeep,        // nests deeper than the reader follows
  MissingElement, // a required element is not there
  BadNumber,      // a text that should be a number is not one
};

struct TReadResult {
  TReadStatus Status = TReadStatus::CannotOpen;
  std::string Reason; // empty when loaded

  bool Ok() const { return Status == TReadStatus::Loaded; }
};
