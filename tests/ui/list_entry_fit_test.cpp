#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include "calculator_fixture.h"
#include "ui/about_dlg.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {
namespace {

// The room a closed list gives its chosen entry: the style's text field, less the pixel the label
// keeps clear on either side.
int TextRoomOf(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    return field.width() - 2;
}

// Every entry of every list, each list in both video formats.
TEST_F(CalculatorTest, EveryListEntryIsReadableInItsClosedBox) {
    SCOPED_TRACE(QFontInfo(dialog.font()).family().toStdString());
    for (const int standard : {0, 1}) {
        Choose(ids::kVideoFormatList, standard);
        for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
            const int room = TextRoomOf(*list);
            for (int index = 0; index < list->count(); ++index) {
                const QString entry = list->itemText(index);
                EXPECT_LE(list->fontMetrics().horizontalAdvance(entry), room)
                    << "list " << list->objectName().toStdString() << " entry "
                    << entry.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// The About box's labels are cut at its right edge: their texts must end before it.
TEST(AboutBoxFit, EveryLabelEndsInsideTheBox) {
    CAboutDlg about;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;  // the icon
        }
        const int room = about.width() - label->x();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), room)
            << label->text().toStdString();
    }
}

}  // namespace
}  // namespace morvane
