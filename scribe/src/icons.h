#pragma once

#include <QIcon>
#include <QPixmap>

namespace qvr::scribe {

// The editor's pictures, painted at start: nothing is taken from an icon theme.
enum class Glyph {
    Saved,
    Modified,
    Close,
    New,
    Open,
    Save,
    Undo,
    Copy,
    Cut,
    Paste,
    SelectAll,
    Find,
    FindNext,
    Replace,
    Font,
    Dictionary,
    Statistics,
    Morphology,
    Declension,
    Rtf,
    Html,
    Filter,
    Launcher,
    Help,
    About,
};

// Tab strip images are 16×16; a tool icon may carry a short label drawn into it.
QPixmap glyphPixmap(Glyph glyph, const QString& label = QString());
QIcon glyphIcon(Glyph glyph, const QString& label = QString());

} // namespace qvr::scribe
