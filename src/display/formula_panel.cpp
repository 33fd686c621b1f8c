#include "display/formula_panel.h"

#include "display/display_areas.h"
#include "widgets/event_pump.h"
#include "widgets/picture_area.h"

#include <QFontMetricsF>
#include <QStringList>

#include <vector>

namespace {

QStringList& Printed()
{
    static QStringList lines;
    return lines;
}

void Remember(const QString& text)
{
    for (const QString& part : text.split(QStringLiteral("\r\n"))) {
        if (!part.isEmpty()) Printed().append(part);
    }
    if (PictureArea* a = ShikiArea())
        a->setAccessibleDescription(Printed().join(QLatin1Char('\n')));
}

// Where a line may break: the first of a run of blanks outside brackets, not at the very start.
std::vector<qsizetype> BreakPoints(const QString& text)
{
    std::vector<qsizetype> points;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(')) ++depth;
        else if (c == QLatin1Char(')') && depth > 0) --depth;
        else if (c == QLatin1Char(' ') && depth == 0 && i > 0 && text.at(i - 1) != QLatin1Char(' '))
            points.push_back(i);
    }
    return points;
}

// Greedy: each panel line takes the longest part up to a break point that fits width; a part
// without a fitting break point goes out whole up to its first one.
QStringList WrapToWidth(QString text, double width, const QFontMetricsF& metrics)
{
    QStringList lines;
    while (metrics.horizontalAdvance(text) > width) {
        const std::vector<qsizetype> points = BreakPoints(text);
        if (points.empty()) break;
        qsizetype cut = points.front();
        for (qsizetype p : points)
            if (metrics.horizontalAdvance(text.left(p)) <= width) cut = p;
        lines.append(text.left(cut));
        text = text.mid(cut + 1);
    }
    lines.append(text);
    return lines;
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
    for (const QString& line : WrapToWidth(text, width, QFontMetricsF(a->font()))) PrintLine(line);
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
    LetWindowProcessMessages();
}

QString FormulaPanelText() { return Printed().join(QLatin1Char('\n')); }

QStringList FormulaPanelLines() { return Printed(); }

void RestoreFormulaPanelLines(const QStringList& lines)
{
    Printed() = lines;
    if (PictureArea* a = ShikiArea())
        a->setAccessibleDescription(Printed().join(QLatin1Char('\n')));
}
