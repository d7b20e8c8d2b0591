# A speech server for Orca that says nothing: the tests have no sound device,
# and read what Orca would have said from its debug output, where it logs
# every utterance it sends to its speech server. Orca finds this module in
# its settings folder, where the tests put it.
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _the_server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._the_server is None:
            SpeechServer._the_server = SpeechServer()
        return SpeechServer._the_server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._the_server = None

    def getInfo(self):
        return [SpeechServer.getFactoryName(), "silent"]

    def getVoiceFamilies(self):
        return []
