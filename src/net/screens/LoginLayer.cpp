#include "net/screens/LoginLayer.h"

LoginLayer* g_LoginLayer = nullptr;

void LoginLayer::onEnter() {
    BaseLayer::onEnter();
    moveIn();
}
