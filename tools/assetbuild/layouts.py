"""Turns the layouts of assets/layouts/ into res/Layer/NAME.csb.

A layout is a tree of widget elements with geometry relative to the parent's edges, named styles
from the theme, reusable components from assets/components/ and named timelines. The output is
JSON (described in docs/layouts.md); every style, image, colour and message id is resolved or
checked here, so the game never meets a name the build did not know.
"""
import json
import re
import xml.etree.ElementTree as ElementTree

from errors import AssetError

COMMON = {"name", "tag", "callback", "callbackType", "style", "left", "right", "top", "bottom", "width",
          "height", "centerX", "centerY", "anchorX", "anchorY", "visible", "opacity", "zOrder", "touch",
          "swallow", "margin", "marginLeft", "marginTop", "marginRight", "marginBottom", "mark"}
BACKGROUND = {"background", "backgroundImage", "slice", "clip"}
TEXT_LOOK = {"fontSize", "colour", "bold", "align", "valign"}
KINDS = {
    "Layout": BACKGROUND | {"arrange", "spacing"},
    "Button": {"image", "pressedImage", "disabledImage", "slice", "title", "enabled", "bright"} | TEXT_LOOK,
    "Text": {"text", "wrap"} | TEXT_LOOK,
    "ImageView": {"image", "slice", "colour"},
    "EditBox": {"text", "placeholder", "placeholderColour", "maxLength", "inputMode", "multiline",
                "backgroundImage", "slice"} | TEXT_LOOK,
    "Slider": {"trackImage", "fillImage", "thumbImage", "minimum", "maximum", "value"},
    "ScrollView": BACKGROUND | {"direction", "bounce", "innerWidth", "innerHeight"},
    "ZoomScrollView": BACKGROUND | {"direction", "bounce", "innerWidth", "innerHeight", "minZoom", "maxZoom"},
    "ListView": BACKGROUND | {"direction", "bounce", "itemMargin", "gravity"},
    "PageView": BACKGROUND,
    "TableView": BACKGROUND | {"direction", "bounce", "cellSize"},
    "WebView": BACKGROUND | {"html"},
}
COLOUR_ATTRIBUTES = {"background", "colour", "placeholderColour"}
IMAGE_ATTRIBUTES = {"backgroundImage", "image", "pressedImage", "disabledImage", "trackImage", "fillImage",
                    "thumbImage"}
LENGTH_ATTRIBUTES = {"left", "right", "top", "bottom", "centerX", "centerY", "itemMargin", "spacing",
                     "innerWidth", "innerHeight", "cellSize", "marginLeft", "marginTop", "marginRight",
                     "marginBottom"}
NUMBER_ATTRIBUTES = {"anchorX", "anchorY", "opacity", "minimum", "maximum", "value", "minZoom", "maxZoom"}
INTEGER_ATTRIBUTES = {"tag", "zOrder", "maxLength"}
BOOL_ATTRIBUTES = {"visible", "touch", "swallow", "clip", "bold", "wrap", "enabled", "bright", "multiline",
                   "bounce"}
MESSAGE_ATTRIBUTES = {"text", "title", "placeholder"}
CHOICES = {
    "callbackType": {"Click", "Touch", "Event"},
    "align": {"left", "center", "right"},
    "valign": {"top", "center", "bottom"},
    "arrange": {"none", "vertical", "horizontal"},
    "direction": {"vertical", "horizontal", "both"},
    "inputMode": {"any", "numeric"},
    "gravity": {"start", "center", "end", "fill"},
}
TIMELINE_PROPERTIES = {"x", "y", "opacity", "scale", "scaleX", "scaleY", "rotation", "visible"}
EASES = {"linear", "in", "out", "inOut"}
MESSAGE_MARK = re.compile(r"^\[\[\s*([+-]?\d*)")
PARAMETER = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")


def message_id(text):
    """The id of a "[[N]]" text as the game reads it, or None for a plain text."""
    if not text.startswith("[[") or "]]" not in text:
        return None
    digits = MESSAGE_MARK.match(text).group(1)
    try:
        return int(digits)
    except ValueError:
        return 0


class LayoutBuilder:
    def __init__(self, theme, images, messages, components_folder):
        self.theme = theme
        self.images = images
        self.messages = messages
        self.components_folder = components_folder
        self.component_cache = {}

    # --- components -----------------------------------------------------------------------
    def component(self, name, source):
        if name not in self.component_cache:
            path = self.components_folder / f"{name}.xml"
            if not path.exists():
                raise AssetError(source, f"unknown component '{name}'")
            root = parse_xml(path)
            if root.tag != "component":
                raise AssetError(path, "the root element of a component is <component>")
            parameters = {}
            widgets = []
            for child in root:
                if child.tag == "param":
                    parameters[child.get("name")] = child.get("default", "")
                else:
                    widgets.append(child)
            if len(widgets) != 1:
                raise AssetError(path, "a component holds exactly one widget element")
            self.component_cache[name] = (path, parameters, widgets[0])
        return self.component_cache[name]

    def expand_use(self, element, source, stack):
        name = element.get("component")
        if not name:
            raise AssetError(source, "a <Use> names its component")
        if name in stack:
            raise AssetError(source, f"the component '{name}' uses itself")
        path, parameters, template = self.component(name, source)
        values = dict(parameters)
        overrides = {}
        for key, value in element.attrib.items():
            if key == "component":
                continue
            if key in parameters:
                values[key] = value
            else:
                overrides[key] = value
        widget = substitute(template, values, path)
        for key, value in overrides.items():
            widget.set(key, value)
        for child in element:
            widget.append(child)
        return widget, path, stack | {name}

    # --- widgets -------------------------------------------------------------------------
    def node(self, element, source, stack=frozenset()):
        if element.tag == "Use":
            element, source, stack = self.expand_use(element, source, stack)
        kind = element.tag
        if kind not in KINDS:
            raise AssetError(source, f"unknown widget kind <{kind}>")
        attributes = {}
        for style_name in element.get("style", "").split():
            attributes.update(self.theme.style(style_name, source))
        attributes.update({key: value for key, value in element.attrib.items() if key != "style"})
        allowed = COMMON | KINDS[kind]
        where = f"{source}: <{kind} name=\"{attributes.get('name', '')}\">"
        for key in attributes:
            if key not in allowed:
                raise AssetError(where, f"a {kind} has no attribute '{key}'")

        node = {"kind": kind, "name": attributes.get("name", ""), "children": []}
        if "style" in element.attrib:
            node["style"] = element.get("style")
        frame = {}
        props = {}
        margin = None
        for key, value in attributes.items():
            if key == "name":
                continue
            if key in ("width", "height"):
                frame[key] = self.extent(value, where)
            elif key in ("left", "right", "top", "bottom", "centerX", "centerY"):
                frame[key] = self.theme.length(value, where)
            elif key == "margin":
                margin = self.margin(value, where)
            elif key.startswith("margin"):
                margin = margin or [0, 0, 0, 0]
                margin[["marginLeft", "marginTop", "marginRight", "marginBottom"].index(key)] = \
                    self.theme.length(value, where)
            elif key in ("tag", "zOrder", "callback", "callbackType", "visible", "opacity", "touch", "swallow",
                         "anchorX", "anchorY", "mark"):
                node[key] = self.value(key, value, where)
            else:
                props[key] = self.value(key, value, where)
        if "callback" in node and "callbackType" not in node:
            node["callbackType"] = "Click"
        if frame:
            node["frame"] = frame
        if margin is not None:
            node["margin"] = margin
        if props:
            node["props"] = props
        for child in element:
            node["children"].append(self.node(child, source, stack))
        return node

    def extent(self, value, where):
        if value.endswith("%"):
            try:
                return {"percent": float(value[:-1])}
            except ValueError as error:
                raise AssetError(where, f"'{value}' is not a percentage") from error
        return self.theme.length(value, where)

    def margin(self, value, where):
        parts = [self.theme.length(part, where) for part in value.split()]
        if len(parts) == 1:
            return parts * 4
        if len(parts) == 2:
            return [parts[1], parts[0], parts[1], parts[0]]
        if len(parts) == 4:
            return parts
        raise AssetError(where, f"a margin is one, two or four lengths, not '{value}'")

    def value(self, key, value, where):
        if key in CHOICES:
            if value not in CHOICES[key]:
                raise AssetError(where, f"{key} is one of {sorted(CHOICES[key])}, not '{value}'")
            return value
        if key in COLOUR_ATTRIBUTES:
            return self.theme.colour(value, where)
        if key in IMAGE_ATTRIBUTES:
            return self.image(value, where)
        if key == "fontSize":
            return self.theme.font_size(value, where)
        if key in LENGTH_ATTRIBUTES:
            return self.theme.length(value, where)
        if key == "slice":
            return self.margin(value, where)
        if key in BOOL_ATTRIBUTES:
            if value not in ("true", "false"):
                raise AssetError(where, f"{key} is true or false, not '{value}'")
            return value == "true"
        if key in INTEGER_ATTRIBUTES:
            try:
                return int(value)
            except ValueError as error:
                raise AssetError(where, f"{key} needs a whole number, not '{value}'") from error
        if key in NUMBER_ATTRIBUTES:
            try:
                return float(value)
            except ValueError as error:
                raise AssetError(where, f"{key} needs a number, not '{value}'") from error
        if key in MESSAGE_ATTRIBUTES:
            number = message_id(value)
            if number is not None and number not in self.messages:
                raise AssetError(where, f"unknown message id {number} in {key} '{value}'")
        return value

    def image(self, value, where):
        name = value
        if name.startswith("res/UI/") and name.endswith(".png"):
            name = name[len("res/UI/"):-len(".png")]
        if name not in self.images:
            raise AssetError(where, f"unknown image '{value}'")
        return f"res/UI/{name}.png"

    # --- timelines ------------------------------------------------------------------------
    def timeline(self, element, names, source):
        name = element.get("name")
        if not name:
            raise AssetError(source, "a <Timeline> needs a name")
        where = f"{source}: timeline '{name}'"
        try:
            duration = float(element.get("duration", "0"))
        except ValueError as error:
            raise AssetError(where, "the duration is not a number") from error
        tracks = []
        for track in element:
            if track.tag != "Track":
                raise AssetError(where, f"unknown element <{track.tag}>")
            target = track.get("target", "")
            if target not in names:
                raise AssetError(where, f"no widget named '{target}' in the layout")
            prop = track.get("property", "")
            if prop not in TIMELINE_PROPERTIES:
                raise AssetError(where, f"unknown property '{prop}'")
            keys = []
            for key in track:
                ease = key.get("ease", "linear")
                if ease not in EASES:
                    raise AssetError(where, f"unknown ease '{ease}'")
                try:
                    time = float(key.get("time", ""))
                    value = float(key.get("value", ""))
                except ValueError as error:
                    raise AssetError(where, "a <Key> needs a numeric time and value") from error
                if time < 0 or time > duration:
                    raise AssetError(where, f"a key at {time} s lies outside the timeline's {duration} s")
                keys.append({"time": time, "value": value, "ease": ease})
            keys.sort(key=lambda item: item["time"])
            tracks.append({"target": target, "property": prop, "keys": keys})
        return {"name": name, "duration": duration, "loop": element.get("loop") == "true", "tracks": tracks}

    def build(self, path):
        root = parse_xml(path)
        if root.tag != "layout":
            raise AssetError(path, "the root element of a layout is <layout>")
        widgets = [child for child in root if child.tag != "Timeline"]
        if len(widgets) != 1:
            raise AssetError(path, "a layout holds exactly one root widget")
        tree = self.node(widgets[0], path)
        names = set()
        collect_names(tree, names)
        timelines = [self.timeline(child, names, path) for child in root if child.tag == "Timeline"]
        seen = set()
        for timeline in timelines:
            if timeline["name"] in seen:
                raise AssetError(path, f"two timelines are named '{timeline['name']}'")
            seen.add(timeline["name"])
        return {"format": "pintavo-layout", "version": 1, "name": root.get("name", path.stem), "root": tree,
                "timelines": timelines}


def parse_xml(path):
    try:
        return ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise AssetError(path, f"not readable XML: {error}") from error


def substitute(element, values, source):
    def replace(text):
        def one(match):
            if match.group(1) not in values:
                raise AssetError(source, f"unknown parameter '{{{match.group(1)}}}'")
            return values[match.group(1)]
        return PARAMETER.sub(one, text)

    copy = ElementTree.Element(element.tag, {key: replace(value) for key, value in element.attrib.items()})
    for child in element:
        copy.append(substitute(child, values, source))
    return copy


def collect_names(node, names):
    if node["name"]:
        names.add(node["name"])
    for child in node["children"]:
        collect_names(child, names)


def build_layouts(folder, builder, out_folder):
    out_folder.mkdir(parents=True, exist_ok=True)
    built = []
    # A layout in a subfolder keeps it: "Bonus/Bonus_1504.xml" is loaded as "Bonus/Bonus_1504".
    for path in sorted(folder.rglob("*.xml")):
        document = builder.build(path)
        name = path.relative_to(folder).with_suffix("").as_posix()
        target = out_folder / f"{name}.csb"
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(document, ensure_ascii=False, separators=(",", ":")), encoding="utf-8")
        built.append(name)
    return built
