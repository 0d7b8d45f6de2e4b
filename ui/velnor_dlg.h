#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace morvane {

struct EstimateSelection;

// The calculator: eleven lists, Calculate, and the result box with its unit.
class CVelnorDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVelnorDlg(QWidget* parent = nullptr);

    // Enter and Return end the dialog like this; the result box's text is kept in m_strSpace.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ConnectEvents();
    // save: the result box into m_strSpace; otherwise m_strSpace into the result box.
    void DoDataExchange(bool save);
    void OnInitDialog();
    void AddAboutEntry();
    QMenu& SystemMenu();
    void FillLists();
    void FillStandardDependentLists(int standard);
    EstimateSelection CurrentSelection() const;

    void OnVideoFormatChanged();
    void OnCalculate();
    // The window manager's menu is out of reach, so the context menu stands in for it.
    void OnSysCommand();

    QComboBox* m_compressionList;
    QComboBox* m_intervalList;
    QComboBox* m_qualityList;
    QComboBox* m_frameRateList;
    QComboBox* m_resolutionList;
    QComboBox* m_videoFormatList;
    QComboBox* m_minutesList;
    QComboBox* m_hoursList;
    QComboBox* m_daysList;
    QComboBox* m_monthsList;
    QComboBox* m_yearsList;
    QLineEdit* m_resultBox;
    QLabel* m_unitLabel;
    QPushButton* m_calculateButton;
    QString m_strSpace;
    QIcon m_hIcon;
    QMenu* m_systemMenu = nullptr;
};

}  // namespace morvane
