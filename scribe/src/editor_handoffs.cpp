// The hand-offs to the sibling programs: the dictionary commands and the caret word to the look-up
// program, the current file to the thematic filter, and the launcher.

#include "editor_handoffs.h"

#include "QVR_TextCore.h"
#include "TPadezhi.h"
#include "editor.h"
#include "frame/HandOff.h"
#include "frame/Paths.h"
#include "frame/Processes.h"
#include "frame/ProgramFrame.h"
#include "frame/Windows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace qvr::scribe {

HandOffTargets HandOffTargets::standard()
{
    const Frame::ProgramInfo lookup = Frame::InfoOf(Frame::Program::Lookup);
    const Frame::ProgramInfo sieve = Frame::InfoOf(Frame::Program::Sieve);
    return { Frame::DataDirectory(), lookup.stem, lookup.recordName, sieve.stem, sieve.recordName,
        Frame::InfoOf(Frame::Program::Hub).stem };
}

QString DictionaryArgument(const QString& selection, const QString& defaultWord)
{
    if (selection.isEmpty())
        return defaultWord;
    return str_replace(QStringLiteral(" "), QStringLiteral(","), removeDoubleSpaces(changeDelimeters(selection)));
}

QString WordAtCaret(const QString& line, int position)
{
    constexpr int forwardLimit = 19;
    const int length = int(line.size());
    position = qBound(0, position, length);
    int start = position;
    while (start > 0 && !isDelimeter(QString(line[start - 1])))
        --start;
    int end = position;
    while (end < length && end - position < forwardLimit && !isDelimeter(QString(line[end])))
        ++end;
    return line.mid(start, end - start);
}

QString CrLfForm(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

QString TEditor::selectionText()
{
    const QPlainTextEdit* m = currentMemo();
    return m ? CrLfForm(m->textCursor().selectedText()) : QString();
}

void TEditor::sendDictionaryCommand(const QString& prefix, const QString& defaultWord)
{
    const QString argument = DictionaryArgument(selectionText(), defaultWord);
    if (Frame::IsProcessRunning(Frame::ExecutableFileName(targets.lookupStem))) {
        Frame::WriteHandOff(targets.lookupRecord, prefix + argument);
        return;
    }
    // The command line of the started program is the same command: its word and its argument.
    Frame::StartProgram(targets.directory, targets.lookupStem, { prefix.trimmed(), argument });
}

void TEditor::N39Click() { sendDictionaryCommand(QStringLiteral("synonym "), QStringLiteral("синоним")); }
void TEditor::N40Click() { sendDictionaryCommand(QStringLiteral("antonym "), QStringLiteral("антоним")); }
void TEditor::N41Click() { sendDictionaryCommand(QStringLiteral("paronym "), QStringLiteral("пароним")); }
void TEditor::N43Click() { sendDictionaryCommand(QStringLiteral("abbrev "), QStringLiteral("аббревиатура")); }
void TEditor::N45Click() { sendDictionaryCommand(QStringLiteral("ruseng "), QStringLiteral("иностранный")); }
void TEditor::N47Click() { sendDictionaryCommand(QStringLiteral("tolk "), QStringLiteral("толкование")); }

void TEditor::followCaretWord()
{
    const QPlainTextEdit* m = currentMemo();
    if (!m)
        return;
    // Line breaks are delimiters, so the caret's own line holds the whole word.
    const QTextCursor cursor = m->textCursor();
    const QString word = WordAtCaret(cursor.block().text(), cursor.positionInBlock());
    if (word == caretWord)
        return;
    caretWord = word;
    if (Padezhi && Padezhi->isVisible()) {
        Padezhi->edit1()->setText(word);
        Padezhi->Button1Click();
    }
    // Only a running look-up program follows the caret; it is never started for it.
    if (Frame::IsProcessRunning(Frame::ExecutableFileName(targets.lookupStem)))
        Frame::WriteHandOff(targets.lookupRecord, QStringLiteral("auto ") + word);
}

void TEditor::N114Click()
{
    const int tab = currentTab();
    if (tab < 0 || tab >= TEXT_TABS.count)
        return;
    if (!TEXT_TABS.saved[size_t(tab)]
        && dialogs->confirm(this, QStringLiteral("Документ не сохранён"),
            QStringLiteral("Сохранить файл перед запуском тематического фильтра?")))
        SaveClick();
    const QString fileName = TEXT_TABS.file_name[size_t(tab)];
    if (Frame::IsProcessRunning(Frame::ExecutableFileName(targets.sieveStem))) {
        Frame::WriteHandOff(targets.sieveRecord, fileName);
        return;
    }
    // The path is one argument of its own, so no quoting is needed; a document without a file
    // still passes its (empty) name.
    Frame::StartProgram(targets.directory, targets.sieveStem, { fileName });
}

void TEditor::N116Click()
{
    if (Frame::IsProcessRunning(Frame::ExecutableFileName(targets.hubStem)))
        Frame::ActivateLauncher();
    else
        Frame::StartProgram(targets.directory, targets.hubStem);
}

} // namespace qvr::scribe
