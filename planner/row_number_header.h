#pragma once

#include <QFont>
#include <QHeaderView>
#include <optional>

namespace morvane {

// The numbers beside a table's rows. Qt sizes a vertical header by measuring its first and last
// hundred sections whenever the rows change: two hundred text layouts on each open of a site of
// thousands of groups. A row's number is as wide as its digits, so the first row and the last
// few, which have the most digits, give the same size.
class RowNumberHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit RowNumberHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Measured {
        int rows;
        QFont font;
        QSize size;
    };
    mutable std::optional<Measured> measured_;
};

}  // namespace morvane
