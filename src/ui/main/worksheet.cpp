#include "ui/main/worksheet.h"

#include "desktop_platform/qt_text.h"
#include "model/figure.h"
#include "number/number_text.h"
#include "ui/main/figure_command.h"
#include "ui/main/history.h"

#include <QFileInfo>
#include <QUndoStack>

#include <algorithm>

namespace {

QString Coordinates(const Zahyo& v) { return Q(SchoolXYZ(v.x, v.y, v.z)); }

} // namespace

Worksheet CurrentWorksheet(const QUndoStack& stack, const QString& title)
{
    Worksheet w;
    w.title = title;
    w.rows = RowsSinceLastRead(stack);

    ProgramSnapshot read = TakeSnapshot();
    if (const FigureCommand* c = LastRead(stack)) read = c->After();
    else if (stack.index() > 0)
        if (const auto* first = dynamic_cast<const FigureCommand*>(stack.command(0)))
            read = first->Before();

    const int readCount = std::clamp<int>(read.figure.count, 0, MAXCHOUTEN);
    const int nowCount = std::clamp<int>(gChoutenCount, 0, MAXCHOUTEN);
    for (int i = 0; i < std::max(readCount, nowCount); ++i) {
        Worksheet::Vertex v;
        v.letter = QString(VertexLetter(i));
        if (i < readCount) v.asRead = Coordinates(read.figure.vertices[i]);
        if (i < nowCount) v.now = Coordinates(gChouten[i]);
        w.vertices.push_back(v);
    }
    return w;
}

QString FigureFileTitle(const QString& path) { return QFileInfo(path).completeBaseName(); }
