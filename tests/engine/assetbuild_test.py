#!/usr/bin/env python3
"""Tests of the asset build: what it writes for the game, and that it stops on unknown names."""
import json
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
BUILD = SOURCE / "tools" / "assetbuild" / "build.py"


def run_build(assets, out):
    return subprocess.run([sys.executable, str(BUILD), "--source", str(assets), "--out", str(out)],
                          capture_output=True, text=True, check=False)


def png_size(path):
    header = path.read_bytes()[:24]
    return struct.unpack(">II", header[16:24])


def read_csv_row(line):
    """The game's CSV field rules: quoted fields keep commas, doubled quotes are one quote."""
    fields, position = [], 0
    while position < len(line):
        if line[position] == '"':
            field, position = "", position + 1
            while position < len(line):
                if line[position] == '"' and line[position + 1:position + 2] == '"':
                    field += '"'
                    position += 2
                elif line[position] == '"':
                    end = line.find(",", position)
                    end = len(line) if end < 0 else end
                    field += line[position + 1:end]
                    position = end
                    break
                else:
                    field += line[position]
                    position += 1
        else:
            end = line.find(",", position)
            end = len(line) if end < 0 else end
            field, position = line[position:end], end
        fields.append(field)
        position += 1
    return fields


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.scratch = pathlib.Path(tempfile.mkdtemp())
        self.assets = self.scratch / "assets"
        shutil.copytree(SOURCE / "assets", self.assets,
                        ignore=shutil.ignore_patterns("lineart", "particles", "shaders", "tables"))
        self.out = self.scratch / "res"

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def write_layout(self, body):
        (self.assets / "layouts" / "ProbeLayer.xml").write_text(
            f'<layout name="ProbeLayer">{body}</layout>', encoding="utf-8")

    def test_builds_layouts_texts_and_images(self):
        with open(self.assets / "texts" / "probe.tsv", "w", encoding="utf-8") as table:
            table.write('id\tname\ttext\ttext2\n')
            table.write('424242\tprobe\tSay "hi", then wait\\nthere\t你好，世界\n')
        result = run_build(self.assets, self.out)
        self.assertEqual(result.returncode, 0, result.stderr)

        rows = {}
        lines = (self.out / "Data" / "Message.csv").read_text(encoding="utf-8").splitlines()
        self.assertEqual(read_csv_row(lines[0]), ["id", "name", "text", "text2"])
        for line in lines[1:]:
            fields = read_csv_row(line)
            rows[int(fields[0])] = fields
        self.assertEqual(rows[424242], ["424242", "probe", 'Say "hi", then wait\\nthere', "你好，世界"])
        self.assertEqual(rows[94][2], "Pull down to refresh")

        layout = json.loads((self.out / "Layer" / "ExampleLayer.csb").read_text(encoding="utf-8"))
        self.assertEqual(layout["format"], "pintavo-layout")
        nodes = {}

        def walk(node):
            nodes.setdefault(node["name"], node)
            for child in node["children"]:
                walk(child)
        walk(layout["root"])
        back = nodes["Button_back"]
        self.assertEqual(back["callback"], "onBack")
        self.assertEqual(back["callbackType"], "Click")
        self.assertEqual(back["props"]["pressedImage"], "res/UI/touch_pressed.png")
        self.assertEqual(nodes["Text_title"]["props"]["text"], "[[900006]]")
        self.assertEqual(nodes["Text_title"]["props"]["fontSize"], 34)
        self.assertEqual(nodes["Text_title"]["props"]["colour"], [0x33, 0x33, 0x33, 255])
        self.assertEqual(nodes["Panel_titlebar"]["frame"], {"left": 0, "right": 0, "top": 0, "height": 112})
        self.assertEqual(nodes["Panel_workcard2"]["kind"], "Layout")
        self.assertFalse(nodes["Panel_empty"]["visible"])
        self.assertEqual(layout["timelines"][0]["name"], "appear")

        self.assertEqual(png_size(self.out / "UI" / "icon_back.png"), (48, 48))
        self.assertEqual(png_size(self.out / "UI" / "icon_back@2x.png"), (96, 96))
        self.assertEqual(png_size(self.out / "UI" / "logo@2x.png"), (192, 192))
        images = json.loads((self.out / "UI" / "Images.json").read_text(encoding="utf-8"))
        self.assertEqual(images["button_accent"]["slice"], [16, 16, 16, 16])

    def test_unknown_names_fail_the_build(self):
        cases = [
            ('<Text name="Text_a" style="nosuchstyle"/>', "unknown style 'nosuchstyle'"),
            ('<ImageView name="Image_a" image="nosuchimage"/>', "unknown image 'nosuchimage'"),
            ('<Text name="Text_a" text="[[987654]]"/>', "unknown message id 987654"),
            ('<Button name="Button_a" title="[[x]]"/>', "unknown message id 0"),
            ('<Use component="NoSuchBar"/>', "unknown component 'NoSuchBar'"),
            ('<Text name="Text_a" colour="inky"/>', "unknown colour 'inky'"),
            ('<Text name="Text_a" txet="typo"/>', "has no attribute 'txet'"),
            ('<Layout name="Panel_a"/><Timeline name="t" duration="1"><Track target="Panel_b" '
             'property="opacity"/></Timeline>', "no widget named 'Panel_b'"),
        ]
        for body, expected in cases:
            with self.subTest(expected=expected):
                self.write_layout(body)
                result = run_build(self.assets, self.out)
                self.assertEqual(result.returncode, 1)
                self.assertIn("ProbeLayer.xml", result.stderr)
                self.assertIn(expected, result.stderr)

    def test_doubled_message_id_fails(self):
        (self.assets / "texts" / "twice.tsv").write_text("94\tagain\tPull again\n", encoding="utf-8")
        result = run_build(self.assets, self.out)
        self.assertEqual(result.returncode, 1)
        self.assertIn("message 94 is already defined", result.stderr)

    def test_component_parameters_and_overrides(self):
        self.write_layout('<Layout name="Panel_root"><Use component="ListEmpty" name="Panel_none" '
                          'text="Plain words" top="40"/></Layout>')
        result = run_build(self.assets, self.out)
        self.assertEqual(result.returncode, 0, result.stderr)
        layout = json.loads((self.out / "Layer" / "ProbeLayer.csb").read_text(encoding="utf-8"))
        empty = layout["root"]["children"][0]
        self.assertEqual(empty["name"], "Panel_none")
        self.assertEqual(empty["frame"]["top"], 40)
        self.assertEqual(empty["children"][1]["props"]["text"], "Plain words")


if __name__ == "__main__":
    unittest.main()
