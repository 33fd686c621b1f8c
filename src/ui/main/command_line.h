#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What the command line `tessaro [--zoom PERCENT] [--seed N] [FILE]` asks for.
struct CommandLineRequest {
    // false: the program prints output / error and ends at once with exitCode, without a window.
    bool run = true;
    int exitCode = 0;
    QString output; // for standard output (--help, --version)
    QString error; // for standard error (unknown option, bad value)
    std::optional<int> zoomPercent;
    std::optional<std::uint32_t> seed; // the exercises' random choices repeat after it
    QString file; // absolute path of the figure file to read after start-up, or ""
};

// Parses arguments (the program name first, as QCoreApplication::arguments gives them). The
// texts use the application's name and version; a relative FILE is taken from the current folder.
CommandLineRequest ParseCommandLine(const QStringList& arguments);

// For standard error when the program finds no display to open its window on.
QString NoDisplayText();
