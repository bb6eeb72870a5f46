#pragma once

#include <QByteArray>
#include <QDialog>
#include <QLabel>

class QSvgRenderer;

namespace merovin {

class ListModel;

// "收藏统计....>": the chart of the report page drawn over the list as it stands when opened.
class CollectionChartDialog : public QDialog {
    Q_OBJECT
public:
    CollectionChartDialog(const ListModel& model, QWidget* parent = nullptr);

    // The SVG document the dialog shows, as the report page would hold it.
    const QByteArray& svg() const { return m_svg; }
    QSvgRenderer& renderer() { return *m_renderer; }
    QLabel& total() { return *m_total; }

private:
    QByteArray m_svg;
    QSvgRenderer* m_renderer;
    QLabel* m_total;
};

} // namespace merovin
