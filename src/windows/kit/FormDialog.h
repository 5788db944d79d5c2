#pragma once
// A small fixed dialog built from its design table: frame, place, background and controls.
// The dialog's own code adds the behaviour, finding its controls by their design names.
#include "DesignBuilder.h"
#include "core/design/FormDesign.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace quorvane {

// A design's text: "@home" stands for the home page's address.
QString designText(const char* text);

QFont formFont(const FormFont& font);

class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(const FormDesign& design, QWidget* parent = nullptr);

    const FormDesign& design() const { return m_design; }

protected:
    // The control of that design name; the design and the dialog's code are written together,
    // so a missing one is a programming error.
    template <class T> T* control(const char* name, int index = -1) const {
        T* w = qobject_cast<T*>(m_controls.value(controlName(name, index)));
        Q_ASSERT_X(w, name, "not in the dialog's design");
        return w;
    }

    void paintEvent(QPaintEvent* e) override;

private:
    const FormDesign& m_design;
    QPixmap m_picture;
    QHash<QString, QWidget*> m_controls; // by object name
};

} // namespace quorvane
