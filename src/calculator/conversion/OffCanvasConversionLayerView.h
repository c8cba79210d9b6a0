#pragma once

#include "calculator/BaseOffCanvasLayerView.h"
#include "calculator/conversion/ConversionModel.h"
#include "platform/ListenerScope.h"
#include "shell/IOverlay.h"

#include <limits>
#include <vector>

class CalcConversionListRenderer;
class ConversionCalcTotal;
class ConversionChart;
class ConversionLegend;
class ConversionShadingBand;
class ConversionSlider;
class IconButton;
class ScrollableList;
class TextField;

// The deferred-compensation panel (overlay id 1): headline with the user's
// icon, help and close icons, the conversion slider with the recommended
// amount, a scrolling area with legend, stacked bar, list headline and the
// three amount rows, and the gap total fixed at the bottom. It computes
// nothing: its mediator sets the values, which it holds until its elements
// exist. The elements are built once, when the panel is on the stage and
// init() has been called; later set-ups only change values and, for a new
// list, the rows.
class OffCanvasConversionLayerView : public BaseOffCanvasLayerView, public IOverlay
{
    Q_OBJECT

public:
    static constexpr int TABLET_WIDTH_DP = 768;
    static constexpr int HORIZONTAL_GAP = 35;
    static constexpr int CHART_HEIGHT = 80;
    static constexpr int LIST_HEADLINE_HEIGHT = 95;
    static constexpr int ROW_HEIGHT = 95;
    static constexpr int TOTAL_HEIGHT = 120;
    static constexpr int SHADING_HEIGHT = 40;
    static constexpr quint32 SHADING_COLOR = 0xE6E6E6;
    static inline const QString DEFAULT_RECOMMENDED_LABEL = QStringLiteral("@strings/calcCCRecommendedSliderValue");

    // `panelWidth`: the phone layout's width in pixels (0: the calculator's
    // rule, the active window's stage width).
    explicit OffCanvasConversionLayerView(bool smartphone = defaultLayout(), int panelWidth = 0);
    ~OffCanvasConversionLayerView() override;
    static bool defaultLayout();

    void init();
    void show(Callback onComplete) override;
    void hide(Callback onComplete) override;

    const ConversionChartData& chartData() const { return _chartData; }
    void setChartData(const ConversionChartData& data);
    void setListData(const ConversionListData& data);
    int sliderValue() const { return _sliderValue; }
    void setSliderValue(int value);
    void setSliderMinValue(int value);
    void setSliderMaxValue(int value);
    void setTotalValue(double value);
    void setRecommendedSliderValue(double value);
    void setRecommendedSliderValueLabel(const QString& resourceId);
    void setRoundValue(double step);
    void setUserIcon(const QString& drawableName);
    QString mainMenuPosition() const { return _mainMenuPosition; }

    void updateChart();
    void setSliderKnobTextfieldVisibility(bool visible);
    void openHelpOverlay();
    void showHelpPart(int page, const QString& text);
    void highlightItem(int id, const QString& text) override;

    // Width of the whole panel in pixels (tablet: close icon, gap and body).
    qreal panelWidth() const;
    bool isSetUp() const { return _setUp; }

    // --- parts, for the mediator's tests, the gallery and the UI test ------
    ConversionChart* chart() const { return _chart; }
    ConversionLegend* legend() const { return _legend; }
    ConversionSlider* slider() const { return _slider; }
    ConversionCalcTotal* gapTotal() const { return _gapTotal; }
    TextField* recommendedText() const { return _recommendedText; }
    ScrollableList* scrollableList() const { return _scrollableList; }
    const std::vector<CalcConversionListRenderer*>& rows() const { return _rows; }
    const std::vector<ConversionShadingBand*>& shadingBands() const { return _bands; }
    DisplayObject* closeHitArea() const { return _closeHitArea; }
    IconButton* helpButton() const { return _helpBtn; }

protected:
    DisplayObject* getBackground() const override { return _bg; }
    void onInfoOverlayClick() override;
    void onHelpOverlayClick() override;

private:
    void build();
    void buildTabletClose();
    void buildHeadline();
    void buildPhoneClose();
    void buildSliderBlock();
    void buildListHeadline();
    void buildHelpButton();
    void buildRows();
    void removeRows();
    void placeHeadline();
    void moveDownByNotch();
    void updateRecommendedText();
    QImage copyBand(double top, double height);
    double dp(double value) const { return value * scale; }

    int _viewWidth;
    int _panelWidthPx;
    QString _mainMenuPosition;
    double _notchOffset = 0;
    bool _initialised = false;
    bool _setUp = false;

    ConversionChartData _chartData;
    ConversionListData _listData;
    int _sliderValue = 0;
    int _sliderMin = 0;
    int _sliderMax = 100;
    double _totalValue = std::numeric_limits<double>::quiet_NaN();
    double _recommendedValue = std::numeric_limits<double>::quiet_NaN();
    QString _recommendedLabel = DEFAULT_RECOMMENDED_LABEL;
    double _roundValue = 5;
    QString _userIconName;

    DisplayObject* _bg = nullptr;
    DisplayObject* _tabletClose = nullptr;
    DisplayObject* _closeHitArea = nullptr;
    IconButton* _phoneClose = nullptr;
    IconButton* _helpBtn = nullptr;
    TextField* _headline = nullptr;
    TextField* _headlineOrange = nullptr;
    DisplayObject* _userIcon = nullptr;
    ConversionChart* _chart = nullptr;
    ConversionLegend* _legend = nullptr;
    TextField* _sliderHeading = nullptr;
    ConversionSlider* _slider = nullptr;
    TextField* _recommendedText = nullptr;
    DisplayObject* _listHeadline = nullptr;
    ConversionCalcTotal* _gapTotal = nullptr;
    ScrollableList* _scrollableList = nullptr;
    std::vector<CalcConversionListRenderer*> _rows;
    std::vector<ConversionShadingBand*> _bands;
    ListenerScope _listeners;
};
