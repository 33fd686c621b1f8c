/*
 * Prepares the process-wide Qt state before windows are built: platform services, font
 * substitutes, names, translations, default font and zoom style.
 */
#include "widgets/app_setup.h"

#include "desktop_platform/qt_file_store.h"
#include "widgets/zoom_style.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tessaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    // QSettings keeps the preferences under the maker's name.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanda"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("orvanda.org"));
}

void InstallJapaneseTranslations(QCoreApplication& app)
{
    // The application owns the translator, since installTranslator does not take ownership. If
    // loading fails, Qt's own texts stay untranslated and start-up goes on.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void SetUpApplication(QApplication& app)
{
    InstallDesktopPlatform();
    // A substitute is used only where the named family is not installed.
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("IPAGothic"));

    NameApplication();

    InstallJapaneseTranslations(app);

    QFont font(QStringLiteral("ＭＳ ゴシック"));
    // A size in pixels does not vary with the screen's DPI, as points would.
    font.setPixelSize(12);
    app.setFont(font);

    InstallZoomStyle();
}
