#pragma once

#include "platform/file_error.h"
#include "support/core_env.h"
#include "support/qt_print.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh logic state for one test: the figure, transformation and composite start values, no
// injected failures, and a temporary program folder (optionally filled with the shipped data).
class LogicEnv {
public:
    explicit LogicEnv(bool withShippedData = false);
    ~LogicEnv();

    QString Folder() const { return dir_.path(); }
    QString PathOf(const QString& name) const;
    // Writes bytes to a file of the program folder.
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    // UTF-8 text converted to the Japanese code page with CR LF line ends.
    void WriteSjis(const QString& name, const QString& text) const;
    QByteArray ReadFile(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// A whole file read as the readers read their lines: split by ReadRawLines, each line decoded
// strictly; a line with an invalid byte is BadData, `lines` then holding the lines before it.
FileError ReadTextLines(const QString& path, QStringList& lines);
