"""Copies the content tables of assets/tables/ into res/Data/ as they stand."""
import shutil

from errors import AssetError

SUFFIXES = (".csv", ".json")


def copy_tables(folder, data):
    """Copies every table; a table may not share its name with a generated file."""
    if not folder.is_dir():
        return
    for path in sorted(folder.iterdir()):
        if path.suffix not in SUFFIXES:
            continue
        target = data / path.name
        if path.name == "Message.csv":
            raise AssetError(str(path), "the message table is built from assets/texts/")
        shutil.copyfile(path, target)
