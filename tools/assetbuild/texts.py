"""Turns assets/texts/*.tsv into the message table res/Data/Message.csv.

Each source line is id, name, text and an optional second-language text, separated by tabs. The
table keeps those four columns; fields that hold a comma or a double quote are quoted, with
doubled quotes inside, which the game's CSV reader undoes.
"""

from errors import AssetError

HEADER = ["id", "name", "text", "text2"]


def csv_field(text):
    if "," in text or '"' in text:
        return '"' + text.replace('"', '""') + '"'
    return text


def read_texts(folder):
    """Returns {id: (name, text, second text)} from every table, failing on doubled ids."""
    messages = {}
    origin = {}
    for path in sorted(folder.glob("*.tsv")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if fields[0] == "id":
                continue
            where = f"{path}:{number}"
            if len(fields) < 3 or len(fields) > 4:
                raise AssetError(where, "a text row needs id, name, text and an optional second text")
            try:
                message_id = int(fields[0])
            except ValueError as error:
                raise AssetError(where, f"the id '{fields[0]}' is not a number") from error
            if message_id in messages:
                raise AssetError(where, f"message {message_id} is already defined at {origin[message_id]}")
            for field in fields:
                if "\r" in field:
                    raise AssetError(where, "a text holds a carriage return; write \\n for a line break")
            second = fields[3] if len(fields) == 4 else ""
            messages[message_id] = (fields[1], fields[2], second)
            origin[message_id] = where
    return messages


def write_message_table(messages, path):
    lines = [",".join(HEADER)]
    for message_id in sorted(messages):
        name, text, second = messages[message_id]
        lines.append(",".join([str(message_id), csv_field(name), csv_field(text), csv_field(second)]))
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
