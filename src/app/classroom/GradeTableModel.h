#pragma once

#include "classroom/GradeRow.h"

#include <QAbstractTableModel>

#include <vector>

// The graded hand-ins as a table: one row per hand-in, a column per mark. The sort role holds
// the values themselves, so that marks and counts sort as numbers and dates as times.
class GradeTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Trainee,
        Patient,
        Code,
        Date,
        Spent,
        Accuracy,
        Procedure,
        Correct,
        Close,
        Wrong,
        MaskingNeeded,
        Missing,
        Findings,
        Stenger,
        Gist,
        File,
        Columns
    };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // Shows the graded ones of Rows, paths relative to Folder.
    void Show(const std::vector<GradeRow>& Rows, const std::filesystem::path& Folder);
    const GradeRow& Row(int Index) const { return m_Rows[static_cast<std::size_t>(Index)]; }

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;

private:
    std::vector<GradeRow> m_Rows;
    std::filesystem::path m_Folder;
};
