#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QUndoStack;

// What the printed worksheet says: the figure's title, the history rows since the figure was last
// read, and each vertex as read and as it stands now, as a pupil writes numbers (SchoolXYZ).
struct Worksheet {
    struct Vertex {
        QString letter, asRead, now;
    };
    QString title;
    QStringList rows;
    std::vector<Vertex> vertices;
};

// The worksheet of the current state. "As read" is the figure right after the entry that read it
// last; when the history keeps no such entry, the figure at the start of the kept history.
Worksheet CurrentWorksheet(const QUndoStack& stack, const QString& title);

// The worksheet's title of a figure read from a file: its base name, "家" for ".../図形/家.usd".
QString FigureFileTitle(const QString& path);
