/*
 * Adapts the main window to the VariationHost interface the variation board uses. It keeps only a
 * reference to the window, so the window must outlive it.
 */
#pragma once

#include "frmmain.h"

#include "viewer/dialogs/variation_host.h"

// What the variation board reaches of the main window.
class FrmMain::VariationLink final : public VariationHost {
public:
    explicit VariationLink(FrmMain &window) : m_window(window) {}

    pavisto::BoardProxy &mainBoard() override;
    MainGameIdentity mainGame() const override;
    QStringList mainTagLines() const override;
    void setMainMoveListText(const QString &crlfText) override;
    void refreshAfterSend() override;

private:
    FrmMain &m_window;
};
