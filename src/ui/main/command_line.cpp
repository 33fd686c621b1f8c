/*
 * Turns the arguments into a request, either to start with the given settings or to print a text
 * and end. Nothing is printed and the process is not ended here: each early return carries its
 * text and exit code in the request. The checks run in a fixed order, from parsing through help
 * and version to the values and the file, and the first that applies decides the answer.
 */
#include "ui/main/command_line.h"

#include "desktop_platform/qt_text.h"
#include "layout/zoom_steps.h"
#include "program/seed_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

// Exit code 0 comes with output for help and version, 2 with error for a usage error.
CommandLineRequest Stop(int exitCode, const QString& output, const QString& error)
{
    CommandLineRequest r;
    r.run = false;
    r.exitCode = exitCode;
    r.output = output;
    r.error = error;
    return r;
}

QString StepList() { return Q(ZoomStepList()); }

// Usage errors end with exit code 2, as command-line tools do.
CommandLineRequest UsageError(const QString& message)
{
    return Stop(2, QString(),
                message + QStringLiteral("\n詳しくは tessaro --help で表示されます。\n"));
}

// The option as it was typed, with its dashes: "--name" when given so, else the short "-n".
QString UnknownOptionText(const QStringList& arguments, const QString& name)
{
    const QString asLong = QStringLiteral("--") + name;
    // The parser reports names without dashes, so the arguments are searched for the long form.
    // The search skips the program name, and min keeps the start valid for an empty list.
    const bool typedLong =
        std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                    [&asLong](const QString& a) {
                        // The second test finds a value joined on: --foo=3 is reported as '--foo'.
                        return a == asLong || a.startsWith(asLong + QLatin1Char('='));
                    });
    const QString typed = typedLong ? asLong : QStringLiteral("-") + name;
    return QStringLiteral("'%1' は未知のオプションです。").arg(typed);
}

} // namespace

QString NoDisplayText()
{
    return QStringLiteral(
        "画面（ディスプレイ）に接続できないので、Tessaro を起動できません。\n"
        "デスクトップの中で起動するか、画面のない所では xvfb-run tessaro で起動してください。\n");
}

CommandLineRequest ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("図形の移動（平行移動・回転移動・拡大縮小・対称移動）を学ぶプログラム"));
    // Our own help and version options: Qt's add --help-all and texts in another tone.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("この説明を表示します。"));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョンを表示します。"));
    parser.addOption(version);
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("画面の倍率（%1 のどれか）").arg(StepList()),
                                  QStringLiteral("PERCENT"));
    parser.addOption(zoom);
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral(
            "練習問題の選び方を決める数（0 から 4294967295）。同じ数なら同じ問題になります"),
        QStringLiteral("N"));
    parser.addOption(seed);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("起動後に読み込む図形ファイル (*.usd)"),
                                 QStringLiteral("[FILE]"));

    // parse only reports failure, whereas process would print and exit by itself.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // Only the first unknown option is named, even when several were given.
        if (!unknown.isEmpty()) return UsageError(UnknownOptionText(arguments, unknown.front()));
        return UsageError(parser.errorText());
    }
    // Tested before the values are read, so --help together with a bad --zoom still shows the
    // help. An unknown option has already been refused above.
    if (parser.isSet(help)) return Stop(0, parser.helpText(), QString());
    if (parser.isSet(version))
        return Stop(0,
                    QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                    QString());

    // From here run keeps its default true; options not given leave their optionals empty.
    CommandLineRequest r;
    if (parser.isSet(zoom)) {
        const QString text = parser.value(zoom);
        const std::optional<int> percent = ParseZoomPercent(U(text));
        if (!percent) return UsageError(Q(ZoomRefusalText(U(text))));
        r.zoomPercent = *percent;
    }
    if (parser.isSet(seed)) {
        const QString text = parser.value(seed);
        r.seed = SeedFromText(U(text));
        if (!r.seed) return UsageError(Q(BadSeedText(U(text), u"--seed")));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(QStringLiteral("図形ファイルは一つだけ指定してください。"));
    // An empty FILE argument counts as none. Otherwise the path is made absolute and its dots are
    // folded: ../b/x.usd in /home/a becomes /home/b/x.usd.
    if (!files.isEmpty() && !files.front().isEmpty())
        r.file = QDir::cleanPath(QDir::current().absoluteFilePath(files.front()));
    return r;
}
