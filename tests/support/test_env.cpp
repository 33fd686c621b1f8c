#include "support/test_env.h"

#include "display/display_areas.h"
#include "model/figure.h"
#include "platform/file_error.h"
#include "platform/modal.h"
#include "platform/picture_area.h"
#include "platform/program_folder.h"
#include "ui/main/start_up.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

TestEnv::TestEnv(bool withShippedData)
{
    StartProgramState();
    ClearInjectedFileFailures();
    ForgetDisplayAreas();
    SetProgramFolder(dir_.path());
    if (withShippedData) {
        const QDir data(QStringLiteral(TESSARO_DATA_DIR));
        for (const QString& f : data.entryList(QDir::Files))
            QFile::copy(data.filePath(f), dir_.filePath(f));
    }
}

TestEnv::~TestEnv()
{
    SetProgramFolder(QString());
    ClearInjectedFileFailures();
    SetModalDriver(nullptr);
    ForgetDisplayAreas();
}

QString TestEnv::PathOf(const QString& name) const { return dir_.filePath(name); }

void TestEnv::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(PathOf(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void TestEnv::WriteSjis(const QString& name, const QString& text) const
{
    QStringEncoder enc("windows-31j", QStringEncoder::Flag::Stateless);
    QString crlf = text;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    WriteFile(name, enc.encode(crlf));
}

QByteArray TestEnv::ReadFile(const QString& name) const
{
    QFile f(PathOf(name));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

QString TestEnv::Fixture(const QString& name)
{
    return QStringLiteral(TESSARO_FIXTURES) + QLatin1Char('/') + name;
}

void TestEnv::CreateAreas()
{
    coodOwner_.reset(CreateCoodArea(nullptr));
    shikiOwner_.reset(CreateShikiArea(nullptr));
    cood = coodOwner_.get();
    shiki = shikiOwner_.get();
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
