/*
 * Prints text into the formula panel and keeps a parallel record of the printed lines, which also
 * becomes the panel's accessible description. The print routines draw first and then call
 * Remember, and a clear empties both picture and record, so the two stay in step. Without a panel,
 * printing neither draws nor records.
 */
#include "display/formula_panel.h"

#include "display/display_areas.h"
#include "view/panel_text.h"
#include "widgets/event_pump.h"
#include "widgets/picture_area.h"

#include <QFontMetricsF>
#include <QStringList>

namespace {

QStringList& Printed()
{
    static QStringList lines;
    return lines;
}

void Remember(const QString& text)
{
    // One print may hold several lines, so the text is split before it joins the record.
    for (const std::u16string& part : PanelLinesOf(V(text))) Printed().append(Q(part));
    if (PictureArea* a = ShikiArea())
        a->setAccessibleDescription(Printed().join(QLatin1Char('\n')));
}

} // namespace

void ClearFormulaPanel()
{
    Printed().clear();
    if (PictureArea* a = ShikiArea()) {
        a->Cls();
        a->setAccessibleDescription(QString());
    }
}

void PrintAt(int16_t col, int16_t row, const QString& text)
{
    PictureArea* a = ShikiArea();
    if (!a) return;
    // Columns are 8 pixels wide and rows 16 high: column 0, row 1 starts at (0, 16).
    a->SetPosition(8.0 * col, 16.0 * row);
    a->Print(text);
    Remember(text);
}

void PrintLine(const QString& text)
{
    PictureArea* a = ShikiArea();
    if (!a) return;
    a->Print(text);
    Remember(text);
}

void PrintWrapped(const QString& text)
{
    PictureArea* a = ShikiArea();
    if (!a) return;
    // The panel scales as a whole, so the fit at 100 % is the fit at every zoom.
    const double width = a->image().width() - a->CurrentX();
    const QFontMetricsF metrics(a->font());
    const auto measure = [&metrics](std::u16string_view s) {
        return metrics.horizontalAdvance(
            QString::fromRawData(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size())));
    };
    // Each piece goes through PrintLine, so the record holds the lines as wrapped.
    for (const std::u16string& line : WrapToWidth(U(text), width, measure)) PrintLine(Q(line));
}

void ShowPrompt(const QString& word)
{
    ClearFormulaPanel();
    PrintLine(QStringLiteral("\r\n") + word + QStringLiteral("を指定してください。"));
}

void ShowPleaseWait()
{
    ClearFormulaPanel();
    PrintAt(0, 1, QStringLiteral("しばらくお待ちください。"));
    // Gives the window a chance to show the message before the caller's work goes on.
    LetWindowProcessMessages();
}

QString FormulaPanelText() { return Printed().join(QLatin1Char('\n')); }

QStringList FormulaPanelLines() { return Printed(); }

void RestoreFormulaPanelLines(const QStringList& lines)
{
    // Only the record and the description change here; the picture has to be put back separately.
    Printed() = lines;
    if (PictureArea* a = ShikiArea())
        a->setAccessibleDescription(Printed().join(QLatin1Char('\n')));
}
