#include "net/screens/LoginLayer.h"

void LoginLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}
