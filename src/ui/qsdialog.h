// The base of every small modal dialog: an OK/Cancel protocol with a result, a fixed border and plain message boxes.
#pragma once

#include <QDialog>

namespace tarvo::ui {

/// Created hidden and tied to a local variable, filled through its properties, shown through the modal seam and
/// read afterwards. `ok` and `cancel` only hide it; its close box counts as cancel.
class QsDialog : public QDialog {
    Q_OBJECT

public:
    explicit QsDialog(QWidget* parent = nullptr);

    /// True after `ok`, false after `cancel` or the close box.
    bool confirmed() const { return result() == Accepted; }
    /// Closed through the window's close box: the caller takes it as though the dialog were gone.
    bool closedByBox() const { return closedByBox_; }

    /// Shows the dialog through the modal seam.
    void showModal();

    void ok() { accept(); }
    void cancel() { reject(); }

    /// Takes the main window's font as the dialog opens; no dialog of the application asks for it.
    void setFontSettings(bool on) { fontSettings_ = on; }
    /// Takes another font; the layouts give the dialog its new size, and it grows or shrinks about its centre.
    void fontSet(const QString& family, int pointSize);

    void messageBox(const QString& message, const QString& description = {});
    bool questionBox(const QString& question, const QString& description = {});
    /// In release mode a plain report; otherwise it offers to stop in the debugger.
    void errorBox(const QString& title, const QString& description = {}, const QString& details = {});

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool closedByBox_ = false;
    bool fontSettings_ = false;
    bool shownOnce_ = false;
};

/// The text of a message or question box: the message, then the description after an empty line when there is one.
QString messageText(const QString& message, const QString& description);

/// The text of a plain error box: the title, then each of description and details that is not empty, on its own line.
QString errorText(const QString& title, const QString& description, const QString& details);

} // namespace tarvo::ui
