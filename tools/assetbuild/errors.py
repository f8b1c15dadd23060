"""The one failure type of the asset build: it names the source file and what is wrong in it."""


class AssetError(Exception):
    def __init__(self, source, message):
        super().__init__(f"{source}: {message}")
        self.source = source
