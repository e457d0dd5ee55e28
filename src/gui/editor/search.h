// Find and replace for one edit window. Its dialog is modeless, and a search that reaches one end of the text goes on
// from the other.
#pragma once

#include <QPointer>
#include <QTextDocument>

class QDialog;
class QPlainTextEdit;

namespace zelsim {

class Search {
public:
    explicit Search(QPlainTextEdit& editor) : editor(editor) {}

    void showFindDialog() { showDialog(false); }
    void showReplaceDialog() { showDialog(true); }
    void closeDialog();
    [[nodiscard]] bool isDialogOpen() const;
    [[nodiscard]] bool hasText() const { return !wanted.isEmpty(); }

    /// Selects the next match, or says that there is none.
    void findNext();

private:
    class Dialog;

    void showDialog(bool replacing);
    [[nodiscard]] QTextCursor matchFrom(int position) const;
    void replaceAndFindNext();
    /// One step to undo.
    void replaceAll();
    void reportNotFound();

    QPlainTextEdit& editor;
    QPointer<QDialog> dialog;
    QString wanted;
    QString replacement;
    QTextDocument::FindFlags options;
};

} // namespace zelsim
