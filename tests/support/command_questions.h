// The questions the writing commands ask, as the scripted prompts journal them.
#pragma once

#include <string>

inline const std::string AskApply =
    "Confirm Apply changes: Apply new settings?\r\n\r\n(Please close all tablet-related applications)";
inline const std::string AskSave = "Confirm Save preference file: Save changes?";
inline const std::string AskRestore =
    "Confirm Restore preference file: Restore and Apply backup point?\r\n\r\n(Please close all tablet-related "
    "aplications!)";
inline const std::string AskCreate = "Confirm Backup preference file: Overwrite last backup point?";
