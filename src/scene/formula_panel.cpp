/*
 * Prints on the formula panel and keeps a parallel list of the printed lines, whose joined text is
 * handed to the host again after each print. PrintAt and PrintLine draw first and then go through
 * Remember, so picture and list grow together; the wrapped, prompt and waiting texts are built on
 * those two. Without a surface the print routines return before touching either.
 */
#include "scene/formula_panel.h"

#include "raster/surface.h"
#include "scene/scene_host.h"
#include "view/panel_text.h"

namespace {

std::vector<std::u16string>& Printed()
{
    static std::vector<std::u16string> lines;
    return lines;
}

void Describe() { CurrentSceneHost().DescribePanel(PanelText()); }

void Remember(std::u16string_view text)
{
    for (std::u16string& part : PanelLinesOf(text)) Printed().push_back(std::move(part));
    Describe();
}

} // namespace

void ClearFormulaPanel()
{
    // The list is emptied even without a panel; erasing and telling the host need one.
    Printed().clear();
    if (Surface* s = ShikiSurface()) {
        s->Cls();
        Describe();
    }
}

void PrintAt(int16_t col, int16_t row, std::u16string_view text)
{
    Surface* s = ShikiSurface();
    if (!s) return;
    s->SetPosition(8.0 * col, 16.0 * row);
    s->Print(text);
    Remember(text);
}

void PrintLine(std::u16string_view text)
{
    Surface* s = ShikiSurface();
    if (!s) return;
    s->Print(text);
    Remember(text);
}

void PrintWrapped(std::u16string_view text)
{
    Surface* s = ShikiSurface();
    if (!s) return;
    // The panel scales as a whole, so the fit at 100 % is the fit at every zoom.
    const double width = s->Width() - s->CurrentX();
    const auto measure = [s](std::u16string_view t) { return s->TextWidthOf(t); };
    for (const std::u16string& line : WrapToWidth(std::u16string(text), width, measure))
        PrintLine(line);
}

void ShowPrompt(std::u16string_view word)
{
    ClearFormulaPanel();
    PrintLine(u"\r\n" + std::u16string(word) + u"を指定してください。");
}

void ShowPleaseWait()
{
    ClearFormulaPanel();
    PrintAt(0, 1, u"しばらくお待ちください。");
    CurrentSceneHost().LetWindowRepaint();
}

const std::vector<std::u16string>& PanelLines() { return Printed(); }

std::u16string PanelText()
{
    std::u16string text;
    for (const std::u16string& line : Printed()) {
        // Compared by address, not by text, so equal or empty lines keep their separators: "a",
        // "", "b" gives "a", LF, LF, "b".
        if (&line != &Printed().front()) text += u'\n';
        text += line;
    }
    return text;
}

void RestorePanelLines(std::vector<std::u16string> lines)
{
    Printed() = std::move(lines);
    Describe();
}
