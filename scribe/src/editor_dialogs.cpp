/*
 * Runs the editor's questions, messages and pickers as modal Qt dialogs, so a call returns once
 * the user has answered. Cancelling a picker gives an empty result or false, which callers must
 * test before acting on it.
 */
#include "editor_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace qvr::scribe {

bool TEditorDialogs::confirm(QWidget* parent, const QString& caption, const QString& text)
{
    // No is the default button, so a plain Enter declines, and closing the box without choosing
    // Yes also gives false.
    return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void TEditorDialogs::inform(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QCoreApplication::applicationName(), text);
}

void TEditorDialogs::error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QStringLiteral("Ошибка"), text);
}

QStringList TEditorDialogs::openFileNames(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

QString TEditorDialogs::saveFileName(QWidget* parent, const QString& current)
{
    return QFileDialog::getSaveFileName(parent, QString(), current);
}

bool TEditorDialogs::chooseFont(QWidget* parent, QFont& font)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    // Cancelling leaves the caller's font as it was; getFont's result is taken over on acceptance
    // alone.
    if (ok)
        font = chosen;
    return ok;
}

} // namespace qvr::scribe
