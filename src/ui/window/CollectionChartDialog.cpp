/*
 * Shows the collection chart for the list as a scalable picture, with the file count and a close
 * button. The constructor turns the model into a report table, then into chart data, then into SVG
 * text. It keeps those bytes and hands them to a renderer that the chart view paints from. The
 * count is read once, when the dialog opens.
 */
#include "ui/window/CollectionChartDialog.h"

#include "list/ListModel.h"
#include "report/CollectionChart.h"
#include "ui/form/ReportCommand.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace merovin {

namespace {

// Paints the chart scaled to its room, keeping its proportions.
class ChartView : public QWidget {
public:
    ChartView(QSvgRenderer& renderer, QWidget* parent) : QWidget(parent), m_renderer(renderer) {
        // The view may shrink to half the chart's natural size; its preferred size is the natural
        // one.
        setMinimumSize(renderer.defaultSize() / 2);
    }
    QSize sizeHint() const override { return m_renderer.defaultSize(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QSizeF size = m_renderer.defaultSize();
        // Scaled to fit, centred horizontally and kept at the top: a 600x300 chart in a 400x400
        // view becomes 400x200 at x 0, and in an 800x200 view it becomes 400x200 at x 200.
        size.scale(this->size(), Qt::KeepAspectRatio);
        m_renderer.render(&painter, QRectF(QPointF((width() - size.width()) / 2, 0), size));
    }

private:
    QSvgRenderer& m_renderer;
};

// The string's bytes are copied as they are, with no change of encoding.
QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// m_renderer is built from m_svg in the initializer list, which relies on m_svg being declared
// before it in the class.
CollectionChartDialog::CollectionChartDialog(const ListModel& model, QWidget* parent)
    : QDialog(parent), m_svg(bytes(renderChartSvg(collectionChartOf(reportTableOf(model))))),
      m_renderer(new QSvgRenderer(m_svg, this)), m_total(new QLabel(this)) {
    setWindowTitle(tr("收藏统计"));
    // %n with the count lets translations choose a plural form.
    m_total->setText(tr("列表中共 %n 个文件。", nullptr, model.count()));
    auto* close = new QPushButton(tr("关闭"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_total);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ChartView(*m_renderer, this), 1);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace merovin
