// Qt's page set-up lists open on the printer's own default paper, whatever was chosen before, and a
// paper that the printer's margins do not suit is dropped from the job without a word. So the paper is
// kept here: each list shows it as its dialog appears, and what a dialog accepted is read from its list.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPageSize>
#include <QPointer>

#include <optional>
#include <vector>

class TPaperKeeper : public QObject {
public:
    // Watches the dialog and each dialog that it opens, for as long as this lives.
    TPaperKeeper(QDialog& dialog, const std::optional<QPageSize>& paper);

    // The paper of the last list whose dialog was shown and accepted
    std::optional<QPageSize> Accepted() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsOurs(const QObject* dialog) const;
    void Show(QComboBox& papers) const;

    QDialog& Dialog;
    const std::optional<QPageSize> Paper;
    std::vector<QPointer<QDialog>> Shown;
};
