// The toolbars of the print previews: pages, scale, print and close, and for a declaration its documents.
#pragma once

#include "ui/qstoolbar.h"

namespace tarvo::app {

class QsPreview;
class FrmFormPreview;

/// `tbrpreview`: acts on the preview it stands in.
class TbrPreview : public ui::QsToolbar {
    Q_OBJECT

public:
    explicit TbrPreview(QsPreview& preview);

protected:
    TbrPreview(const QString& name, QsPreview& preview, FrmFormPreview* documents);
};

/// `tbrformpreview`: the previous and next document before the buttons of the one-report preview.
class TbrFormPreview : public TbrPreview {
    Q_OBJECT

public:
    explicit TbrFormPreview(FrmFormPreview& preview);
};

} // namespace tarvo::app
