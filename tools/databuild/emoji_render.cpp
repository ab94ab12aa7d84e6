// Draws emoji from the colour emoji font onto white and saves them as JPEG, for the pictures
// of the data directory. Reads "file name TAB emoji" lines on standard input, writes the file
// names it drew to standard output; an emoji that the font does not show as a single glyph
// (a sequence it has no picture for) is left out.

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kWidth = 136;
constexpr int kHeight = 128;

bool singleGlyph(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1)
        return false;
    // A glyph of another font means the emoji font lacked it.
    return runs.first().rawFont().familyName() == font.family() && runs.first().glyphIndexes().first() != 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: qvr_emoji_render OUTPUT_DIR < list\n");
        return 2;
    }
    const QString outDir = args.at(1);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);
    if (!QFontDatabase::families().contains(font.family())) {
        std::fprintf(stderr, "the font Noto Color Emoji is not installed\n");
        return 3;
    }
    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    int failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        const QString name = line.left(tab);
        const QString emoji = line.mid(tab + 1);
        if (!singleGlyph(emoji, font))
            continue;
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setFont(font);
            painter.drawText(image.rect(), Qt::AlignCenter, emoji);
        }
        if (!image.save(outDir + QLatin1Char('/') + name, "JPEG", 85)) {
            ++failures;
            continue;
        }
        out << name << '\n';
    }
    out.flush();
    return failures ? 1 : 0;
}
