#include "support/logic_env.h"

#include "geometry/composite.h"
#include "geometry/curriculum.h"
#include "geometry/exercise.h"
#include "geometry/transform.h"
#include "model/figure.h"
#include "platform/file_error.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <gtest/gtest.h>

FileError ReadTextLines(const QString& path, QStringList& lines)
{
    lines.clear();
    QList<QByteArray> raw;
    const FileError e = ReadRawLines(path, raw);
    if (!e.ok()) return e;
    for (const QByteArray& bytes : raw) {
        QString line;
        if (!DecodeLine(bytes, line)) return MakeFileError(FileErrorKind::BadData);
        lines.append(line);
    }
    return {};
}

void StartLogicState()
{
    StartFigureState();
    StartTransformParameters();
    StartCompositeParameters();
    StartCurriculumParameters();
    StartExerciseState();
}

LogicEnv::LogicEnv(bool withShippedData)
{
    StartLogicState();
    ClearInjectedFileFailures();
    SetProgramFolder(dir_.path());
    if (withShippedData) {
        const QDir data(QStringLiteral(TESSARO_DATA_DIR));
        for (const QString& f : data.entryList(QDir::Files))
            QFile::copy(data.filePath(f), dir_.filePath(f));
    }
}

LogicEnv::~LogicEnv()
{
    SetProgramFolder(QString());
    ClearInjectedFileFailures();
}

QString LogicEnv::PathOf(const QString& name) const { return dir_.filePath(name); }

void LogicEnv::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(PathOf(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void LogicEnv::WriteSjis(const QString& name, const QString& text) const
{
    QStringEncoder enc("windows-31j", QStringEncoder::Flag::Stateless);
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    WriteFile(name, enc.encode(crlf));
}

QByteArray LogicEnv::ReadFile(const QString& name) const
{
    QFile f(PathOf(name));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

void SetFigure(std::initializer_list<std::initializer_list<float>> vertices, const QString& wire)
{
    int i = 0;
    for (const auto& v : vertices) {
        auto it = v.begin();
        Zahyo z;
        z.x = *it++;
        z.y = *it++;
        z.z = it != v.end() ? *it : 0.0f;
        gChouten[i++] = z;
    }
    gChoutenCount = static_cast<int16_t>(i);
    gWire = wire;
    CommitFigure();
}
