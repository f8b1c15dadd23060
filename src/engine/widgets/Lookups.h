#pragma once
// What happens when code asks for a widget, image, message or layout that is not there. In the
// game a miss is quiet (the caller skips the widget); under test strict lookups are on and a miss
// fails the test, unless the test declares that it expects misses.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class LookupKind { Widget, Image, Message, Layout };

struct MissingLookup {
    LookupKind kind;
    std::string name;
    std::string where;  // the layout or root that was searched, when known
};

std::string_view lookupKindName(LookupKind kind);

void setStrictLookups(bool strict);
bool strictLookups();

// Called for every unexpected miss while lookups are strict. The test support sets one that
// fails the running test.
using MissingLookupHandler = std::function<void(const MissingLookup&)>;
void setMissingLookupHandler(MissingLookupHandler handler);

// Every lookup that finds nothing reports here.
void reportMissingLookup(LookupKind kind, std::string_view name, std::string_view where = {});

// While one lives, misses are collected instead of failing: for tests of the missing case.
class ExpectMissingLookups {
  public:
    ExpectMissingLookups();
    ~ExpectMissingLookups();
    ExpectMissingLookups(const ExpectMissingLookups&) = delete;
    ExpectMissingLookups& operator=(const ExpectMissingLookups&) = delete;

    const std::vector<MissingLookup>& misses() const { return collected; }
    bool missed(LookupKind kind, std::string_view name) const;

  private:
    friend void reportMissingLookup(LookupKind, std::string_view, std::string_view);
    std::vector<MissingLookup> collected;
    ExpectMissingLookups* outer = nullptr;
};

}  // namespace engine::ui
