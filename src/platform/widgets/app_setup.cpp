/*
 * Gives the QApplication its font substitutes, identity, Qt translation and default font in one
 * pass.
 */
#include "platform/widgets/app_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

void SetUpApplication(QApplication& app)
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("IPAGothic"));

    app.setApplicationName(QStringLiteral("Tessaro"));
    app.setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // QSettings keeps the preferences under the maker's name.
    app.setOrganizationName(QStringLiteral("Orvanda"));
    app.setOrganizationDomain(QStringLiteral("orvanda.org"));

    // The application owns the translator as its child, so it lasts as long as it is installed.
    // When the load fails, Qt's own texts stay untranslated.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);

    QFont font(QStringLiteral("ＭＳ ゴシック"));
    // Set in pixels, not points, so the size does not change with the screen's resolution.
    font.setPixelSize(12);
    app.setFont(font);
}
