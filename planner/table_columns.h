#pragma once

class QTableView;

// Columns that follow what a table shows after a change: they widen to fit and never narrow, so
// that a width a person chose stays, and measuring is limited to what changed.
namespace morvane {

// As wide as the cells of the rows first to last need (the first few dozen of them).
void WidenColumns(QTableView& table, int firstRow, int lastRow);
// As wide as the headings and the cells of the first rows and those in view need, for rows that
// replaced all others: laid out at once, so that the new rows are painted once.
void FitColumns(QTableView& table);
// As wide as the headings of the columns first to last need, repainted where they stand.
void WidenHeadings(QTableView& table, int firstColumn, int lastColumn);

}  // namespace morvane
