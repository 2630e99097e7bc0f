// The base of every combo box: a list from a model, shown in one column and valued by another, that opens on the row
// the typed text begins.
#pragma once

#include "ui/control.h"
#include "ui/search_members.h"

#include <QComboBox>

namespace tarvo::ui {

class QsComboBox : public Control<QComboBox> {
    Q_OBJECT

public:
    enum class Style { DropDownCombo, DropDownList };

    explicit QsComboBox(Style style = Style::DropDownCombo, QWidget* parent = nullptr);

    /// Whether the lists built by subclasses begin with a row that stands for all values.
    bool addAll() const { return addAll_; }
    void setAddAll(bool addAll) { addAll_ = addAll; }

    /// Rebuilds the list; subclasses fill their model here, and call it once they are made.
    virtual void requery() {}

    /// The column of the model that gives the value; the shown column is the model column.
    void setBoundColumn(int column) { boundColumn_ = column; }
    /// The bound column's value in the current row; invalid when no row is current.
    QVariant value() const;
    /// Makes current the first row whose bound value equals the value; none when no row has it.
    void setValue(const QVariant& value);

    /// With typed text and no row chosen, makes current the first row, in list order, whose shown text sorts at or
    /// after the text in upper case; the last row when none does.
    void positionOnTypedText();

protected:
    void showPopup() override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    /// A combo box's own check always passes.
    bool controlValid() const override { return true; }

private:
    bool addAll_ = true;
    int boundColumn_ = 0;
};

/// What a control that asks for hints links to; it learns its client, none when the link is undone.
class HintServer {
public:
    virtual ~HintServer() = default;
    virtual void setHintClient(QWidget* client) = 0;
};

/// The older combo box: the user may type its text, the list starts with one empty row, and it carries the search
/// members and the link to a hint server.
class QsComboText : public Control<QComboBox>, public SearchMembers {
    Q_OBJECT

public:
    explicit QsComboText(QWidget* parent = nullptr);

    /// Rebuilds the list; here one empty row.
    virtual void requery();

    /// Selects the search buffer in the typed text, found as it stands or as a number in the control's mask.
    void searchShow() override;

    /// Links the control to the server, which must outlive the link; none undoes the link of the server held.
    void setHintServer(HintServer* server);
    HintServer* hintServer() const { return hintServer_; }
    /// Hints are asked for only while the flag is set and the mode is above 0.
    bool hintFlag() const { return hintFlag_ && mode_ > 0; }
    void setHintFlag(bool on) { hintFlag_ = on; }
    int mode() const { return mode_; }
    void setMode(int mode) { mode_ = mode; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    HintServer* hintServer_ = nullptr;
    bool hintFlag_ = false;
    int mode_ = 0;
};

} // namespace tarvo::ui
