/*
 * Gives logic tests a program folder of their own, optionally filled with copies of the shipped
 * data, and helpers to write and read files in it.
 */
#include "support/logic_env.h"

#include "desktop_platform/qt_text.h"
#include "platform/file_error.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

FileError ReadTextLines(const QString& path, QStringList& lines)
{
    lines.clear();
    std::vector<std::string> raw;
    const FileError e = ReadRawLines(U(path), raw);
    if (!e.ok()) return e;
    for (const std::string& bytes : raw) {
        std::u16string line;
        // Stops at the first line that does not decode; the lines before it stay in the list.
        if (!DecodeLine(bytes, line)) return MakeFileError(FileErrorKind::BadData);
        lines.append(Q(line));
    }
    return {};
}

LogicEnv::LogicEnv(bool withShippedData)
{
    StartLogicState();
    ClearInjectedFileFailures();
    SetProgramFolder(U(dir_.path()));
    if (withShippedData) {
        const QDir data(QStringLiteral(TESSARO_DATA_DIR));
        for (const QString& f : data.entryList(QDir::Files))
            QFile::copy(data.filePath(f), dir_.filePath(f));
    }
}

LogicEnv::~LogicEnv()
{
    // Points the global program folder back at the executable's folder, so later code does not use
    // this test's folder.
    SetProgramFolder(U(QCoreApplication::applicationDirPath()));
    ClearInjectedFileFailures();
}

QString LogicEnv::PathOf(const QString& name) const { return dir_.filePath(name); }

void LogicEnv::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(PathOf(name));
    // A failed ASSERT returns from this helper only; the calling test runs on, marked as failed.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void LogicEnv::WriteSjis(const QString& name, const QString& text) const
{
    QStringEncoder enc("windows-31j", QStringEncoder::Flag::Stateless);
    QString crlf = text;
    // Expects bare \n in the text: an existing \r\n would become \r\r\n.
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    WriteFile(name, enc.encode(crlf));
}

QByteArray LogicEnv::ReadFile(const QString& name) const
{
    QFile f(PathOf(name));
    // A file that cannot be opened gives the same empty array as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}
