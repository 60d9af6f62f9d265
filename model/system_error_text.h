// The program's own words for why the system refused a file operation, so that the
// window and the command line say the same, on every platform.
#pragma once

#include <exception>
#include <string>
#include <system_error>

// Why Code happened, without a full stop: "The disk is full" for a full disk (ENOSPC,
// and on Windows ERROR_DISK_FULL and ERROR_HANDLE_DISK_FULL), else the system's text.
std::string SystemErrorText(const std::error_code& Code);

// What Error says, a system error's cause in the words above: "Cannot write
// C:\...\Wacom_Tablet.dat: The disk is full".
std::string FailureText(const std::exception& Error);
