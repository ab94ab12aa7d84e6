/*
 * Maps subcommand names to the functions that run them and gives those functions shared, checked
 * stream helpers. A lookup returns a pointer into one table that lives until exit. Output is
 * checked in two stages: writeOutput notices a short write, while flushOutput must follow the last
 * write, because buffered bytes can still be refused.
 */
#include "commands.h"

#include <QCoreApplication>
#include <QString>

namespace qvr::cli {

const QList<Command>& commands()
{
    static const QList<Command> table {
        { "help", "[команда]", "список команд или справка по одной команде", runHelp },
        { "lemmatize", "[--data КАТАЛОГ] [--no-guess] [--stats]",
            "по слову в строке из стандартного ввода выводит «слово<TAB>начальная форма»", runLemmatize },
        { "detect", "ФАЙЛ…", "кодировка файла, как её называет строка состояния редактора", runDetect },
        { "convert", "[--from КОДИРОВКА] --to КОДИРОВКА", "перекодирует стандартный ввод в стандартный вывод",
            runConvert },
    };
    return table;
}

const Command* findCommand(const QString& name)
{
    for (const Command& c : commands()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

void print(std::FILE* f, const QString& text)
{
    // The length passed on must be that of the converted bytes: a Cyrillic letter is one QChar but
    // two bytes in UTF-8.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

bool writeOutput(const Io& io, const char* command, const QByteArray& bytes)
{
    // An empty array counts as success, since fwrite then returns 0 and 0 is expected.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), io.out) == size_t(bytes.size()))
        return true;
    print(io.err, QStringLiteral("qvr %1: не удалось записать результат\n").arg(QLatin1String(command)));
    return false;
}

bool flushOutput(const Io& io, const char* command)
{
    // ferror also catches an earlier failed write, print's unchecked one included, after which
    // fflush alone may succeed.
    if (std::fflush(io.out) == 0 && !std::ferror(io.out))
        return true;
    print(io.err, QStringLiteral("qvr %1: не удалось записать результат\n").arg(QLatin1String(command)));
    return false;
}

bool inputWasRead(const Io& io, const char* command)
{
    // End of file and a read error both just end the input, so this belongs after the last read.
    if (!std::ferror(io.in))
        return true;
    print(io.err, QStringLiteral("qvr %1: не удалось прочитать стандартный ввод\n").arg(QLatin1String(command)));
    return false;
}

QString defaultDataDirectory() { return QCoreApplication::applicationDirPath(); }

} // namespace qvr::cli
