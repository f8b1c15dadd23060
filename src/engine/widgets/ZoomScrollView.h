#pragma once
// A scroll view whose content can also be zoomed: two fingers pinch it between a smallest and a
// largest scale around the point between them, and the mouse wheel zooms on the desktop.
#include <functional>
#include <map>

#include "engine/scene/EventListener.h"
#include "engine/widgets/ScrollView.h"

namespace engine::ui {

class ZoomScrollView : public ScrollView {
  public:
    static ZoomScrollView* create() { return engine::create<ZoomScrollView>(); }
    bool init() override;
    std::string_view getDescription() const override { return "ZoomScrollView"; }

    void setZoomRange(float smallest, float largest);
    float getMinZoom() const { return minZoom; }
    float getMaxZoom() const { return maxZoom; }
    // Zooms the content, keeping the content under `focus` (world space) where it is.
    void setZoom(float zoom, Vec2 focus);
    void setZoom(float zoom);
    float getZoom() const;
    // Told after every change of the zoom, by pinch, wheel or call.
    void addZoomEventListener(std::function<void(ZoomScrollView*)> listener) {
        zoomListener = std::move(listener);
    }

  protected:
    Widget* createCloneInstance() const override { return ZoomScrollView::create(); }
    void copySpecialProperties(const Widget& source) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

  private:
    float pinchDistance() const;
    Vec2 pinchCentre() const;

    std::map<int, Vec2> fingers;
    float pinchStartDistance = 0;
    float pinchStartZoom = 1;
    float minZoom = 1;
    float maxZoom = 3;
    RefPtr<EventListenerMouse> wheel;
    std::function<void(ZoomScrollView*)> zoomListener;
};

}  // namespace engine::ui
