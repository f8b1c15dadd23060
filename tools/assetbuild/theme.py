"""Reads assets/theme.xml: named colours, type sizes, spacing metrics and styles."""
import json
import re
import xml.etree.ElementTree as ElementTree

from errors import AssetError

HEX_COLOUR = re.compile(r"^#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$")


def parse_hex_colour(text):
    match = HEX_COLOUR.match(text)
    if not match:
        return None
    rgb = match.group(1)
    alpha = match.group(2) or "FF"
    return [int(rgb[0:2], 16), int(rgb[2:4], 16), int(rgb[4:6], 16), int(alpha, 16)]


class Theme:
    def __init__(self, path):
        self.path = path
        self.colours = {}
        self.sizes = {}
        self.metrics = {}
        self.styles = {}
        try:
            root = ElementTree.parse(path).getroot()
        except (OSError, ElementTree.ParseError) as error:
            raise AssetError(path, f"cannot read the theme: {error}") from error
        for element in root:
            name = element.get("name")
            if not name:
                raise AssetError(path, f"a <{element.tag}> has no name")
            if element.tag == "colour":
                colour = parse_hex_colour(element.get("value", ""))
                if colour is None:
                    raise AssetError(path, f"colour '{name}' is not #RRGGBB or #RRGGBBAA")
                self.colours[name] = colour
            elif element.tag == "size":
                self.sizes[name] = self._number(element, name)
            elif element.tag == "metric":
                self.metrics[name] = self._number(element, name)
            elif element.tag == "style":
                self.styles[name] = {key: value for key, value in element.attrib.items() if key != "name"}
            else:
                raise AssetError(path, f"unknown element <{element.tag}>")

    def _number(self, element, name):
        try:
            return float(element.get("value", ""))
        except ValueError as error:
            raise AssetError(self.path, f"'{name}' needs a numeric value") from error

    def colour(self, text, source):
        """A theme colour name or a hex colour, as [r, g, b, a]."""
        if text in self.colours:
            return list(self.colours[text])
        colour = parse_hex_colour(text)
        if colour is None:
            raise AssetError(source, f"unknown colour '{text}' (not in the theme, not #RRGGBB[AA])")
        return colour

    def font_size(self, text, source):
        if text in self.sizes:
            return self.sizes[text]
        try:
            return float(text)
        except ValueError as error:
            raise AssetError(source, f"unknown font size '{text}'") from error

    def length(self, text, source):
        """A length in points: a number or a metric name."""
        if text in self.metrics:
            return self.metrics[text]
        try:
            return float(text)
        except ValueError as error:
            raise AssetError(source, f"unknown length '{text}' (not a number or theme metric)") from error

    def style(self, name, source):
        if name not in self.styles:
            raise AssetError(source, f"unknown style '{name}'")
        return self.styles[name]

    def write(self, path):
        """The theme as JSON for the game's own theme table and the list looks."""
        document = {"colours": self.colours, "sizes": self.sizes, "metrics": self.metrics}
        path.write_text(json.dumps(document, indent=1, sort_keys=True), encoding="utf-8")
