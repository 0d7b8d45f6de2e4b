/*
 * Builds the calculator's window from a template, fills its lists and turns the chosen entries
 * into a storage estimate. The constructor finds the controls by id, connects the signals and then
 * fills the lists, so each step relies on the one before. Calculate gathers list positions, not
 * their texts, and the value reaches the result box by way of m_strSpace. Picking another video
 * format refills the resolution and frame rate lists, which depend on it.
 */
#include "ui/velnor_dlg.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <vector>

#include "core/catalogues.h"
#include "core/storage_estimate.h"
#include "localisation/display_text.h"
#include "localisation/multi_language.h"
#include "ui/about_dlg.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"
#include "ui/embedded_image.h"

namespace morvane {
namespace {

template <typename Texts>
QStringList ToStringList(const Texts& texts) {
    QStringList list;
    for (const auto& text : texts) {
        list.append(ToDisplayText(text));
    }
    return list;
}

QStringList QualityTexts() {
    QStringList list;
    for (const std::string_view name : QualityNames()) {
        list.append(ToDisplayText(CMultiLanguage::TranslateText(QualityKey(name))));
    }
    return list;
}

void Fill(QComboBox& list, const QStringList& entries) {
    list.clear();
    list.addItems(entries);
    // A refill goes back to the first entry, so the earlier choice is lost. With no entries the
    // index stays -1.
    list.setCurrentIndex(0);
}

bool IsEnterKey(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that bit is masked out. With Shift, Ctrl
    // or Alt held, the key does not count as Enter here.
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// QImage wraps the pixel array without copying it and expects rows of 32-bit pixels with no gaps:
// an image 16 wide takes 64 bytes a row. QPixmap needs the application object to exist first.
QIcon IconFromImages(std::span<const EmbeddedImage> images) {
    QIcon icon;
    for (const EmbeddedImage& image : images) {
        // The pixels are compiled in: no image reader, and no image plugin loaded. They stay in
        // the form the window system takes an icon in, so handing them over converts nothing.
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.pixels),
                                                 image.width, image.height, QImage::Format_ARGB32),
                                          Qt::NoFormatConversion));
    }
    return icon;
}

QIcon LoadMainIcon() {
    return IconFromImages(kMainIconImages);
}

CVelnorDlg::CVelnorDlg(QWidget* parent) : QDialog(parent), m_hIcon(LoadMainIcon()) {
    // The control pointers have no initial values, so all of them must be set before ConnectEvents
    // and OnInitDialog use them.
    const std::vector<QWidget*> controls = BuildDialog(*this, kCalculatorTemplate);
    const auto list = [&controls](int id) {
        return ControlWithId<QComboBox>(controls, kCalculatorTemplate, id);
    };
    m_compressionList = list(ids::kCompressionList);
    m_intervalList = list(ids::kIntervalList);
    m_qualityList = list(ids::kQualityList);
    m_frameRateList = list(ids::kFrameRateList);
    m_resolutionList = list(ids::kResolutionList);
    m_videoFormatList = list(ids::kVideoFormatList);
    m_minutesList = list(ids::kMinutesList);
    m_hoursList = list(ids::kHoursList);
    m_daysList = list(ids::kDaysList);
    m_monthsList = list(ids::kMonthsList);
    m_yearsList = list(ids::kYearsList);
    m_resultBox = ControlWithId<QLineEdit>(controls, kCalculatorTemplate, ids::kResultBox);
    m_unitLabel = ControlWithId<QLabel>(controls, kCalculatorTemplate, ids::kUnitLabel);
    m_calculateButton =
        ControlWithId<QPushButton>(controls, kCalculatorTemplate, ids::kCalculateButton);
    ConnectEvents();
    OnInitDialog();
}

void CVelnorDlg::ConnectEvents() {
    connect(m_calculateButton, &QPushButton::clicked, this, &CVelnorDlg::OnCalculate);
    // A person's choice only: filling the lists must not refill them again.
    connect(m_videoFormatList, &QComboBox::activated, this, &CVelnorDlg::OnVideoFormatChanged);
}

void CVelnorDlg::DoDataExchange(bool save) {
    if (save) {
        m_strSpace = m_resultBox->text();
    } else {
        m_resultBox->setText(m_strSpace);
    }
}

// m_strSpace is still empty here, so the first exchange clears the result box.
void CVelnorDlg::OnInitDialog() {
    DoDataExchange(false);
    CMultiLanguage::TranslateWindowTexts(this);
    NameControlsByTheirCaptions(*this, kCalculatorTemplate);
    AddAboutEntry();
    setWindowIcon(m_hIcon);
    FillLists();
}

void CVelnorDlg::AddAboutEntry() {
    // A list would take the context-menu key for itself: without a menu of its own, it passes the
    // request on to the dialog. The menu is made the first time it is asked for: most runs never
    // open it.
    for (QComboBox* list : findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
        // Only lists that are direct children of the dialog are reached, so one nested in another
        // widget would keep its own policy.
        list->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

QMenu& CVelnorDlg::SystemMenu() {
    // The dialog is the menu's parent and deletes it; later requests reuse the same menu.
    if (m_systemMenu == nullptr) {
        m_systemMenu = new QMenu(this);
        m_systemMenu->addAction(QStringLiteral("About the software"), this,
                                &CVelnorDlg::OnSysCommand);
    }
    return *m_systemMenu;
}

void CVelnorDlg::FillLists() {
    Fill(*m_yearsList, ToStringList(kYears.range.Texts()));
    Fill(*m_monthsList, ToStringList(kMonths.range.Texts()));
    Fill(*m_daysList, ToStringList(kDays.range.Texts()));
    Fill(*m_hoursList, ToStringList(kHours.range.Texts()));
    Fill(*m_minutesList, ToStringList(kMinutes.range.Texts()));
    Fill(*m_videoFormatList, ToStringList(VideoStandardLabels()));
    Fill(*m_compressionList, ToStringList(CodecLabels()));
    // Filling the format list from code does not emit activated, so the dependent lists are filled
    // by hand. Standard 0 matches the first entry, which Fill has just selected.
    FillStandardDependentLists(0);
    Fill(*m_qualityList, QualityTexts());
    Fill(*m_intervalList, ToStringList(kIntervalRange.Texts()));
}

void CVelnorDlg::FillStandardDependentLists(int standard) {
    Fill(*m_resolutionList, ToStringList(ResolutionLabels(standard)));
    Fill(*m_frameRateList, ToStringList(FrameRateRange(standard).Texts()));
}

// Each field is a zero-based position in its list, or -1 if that list is empty. The order in which
// FillLists adds entries therefore carries the meaning: reordering one list changes what the
// estimate is computed from.
EstimateSelection CVelnorDlg::CurrentSelection() const {
    return {.standard = m_videoFormatList->currentIndex(),
            .codec = m_compressionList->currentIndex(),
            .resolution = m_resolutionList->currentIndex(),
            .quality = m_qualityList->currentIndex(),
            .fps = m_frameRateList->currentIndex(),
            .gap = m_intervalList->currentIndex(),
            .years = m_yearsList->currentIndex(),
            .months = m_monthsList->currentIndex(),
            .days = m_daysList->currentIndex(),
            .hours = m_hoursList->currentIndex(),
            .minutes = m_minutesList->currentIndex()};
}

// The result box and unit keep the previous estimate until Calculate is pressed again.
void CVelnorDlg::OnVideoFormatChanged() {
    FillStandardDependentLists(m_videoFormatList->currentIndex());
}

void CVelnorDlg::OnCalculate() {
    // The estimate holds both number and unit. Only the number goes through m_strSpace; the unit
    // is written straight to its label.
    const StorageEstimate estimate = ComputeStorageEstimate(CurrentSelection());
    m_strSpace = ToDisplayText(estimate.value);
    m_unitLabel->setText(ToDisplayText(estimate.unit));
    DoDataExchange(false);
}

void CVelnorDlg::OnSysCommand() {
    CAboutDlg about(this);
    // exec returns only once the box is closed, so a local object lives long enough.
    about.exec();
}

void CVelnorDlg::accept() {
    // The text is saved before the dialog closes. Escape goes through QDialog's reject instead and
    // leaves m_strSpace as it was.
    DoDataExchange(true);
    QDialog::accept();
}

// Enter is kept from QDialog, which would click a default button. With the focus on Calculate it
// computes and the dialog stays open; anywhere else it accepts and closes. Other keys keep
// QDialog's handling.
void CVelnorDlg::keyPressEvent(QKeyEvent* event) {
    if (!IsEnterKey(*event)) {
        QDialog::keyPressEvent(event);
    } else if (focusWidget() == m_calculateButton) {
        m_calculateButton->click();
    } else {
        accept();
    }
}

void CVelnorDlg::contextMenuEvent(QContextMenuEvent* event) {
    // popup returns at once, so the menu must outlive this call, as the one held by the dialog
    // does.
    SystemMenu().popup(event->globalPos());
}

}  // namespace morvane
