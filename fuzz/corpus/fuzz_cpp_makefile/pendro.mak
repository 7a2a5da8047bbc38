PROJECT = Bank.exe
PROJECTFILES = Bank.dpr Konto.pas

all: $(PROJECT)

# Options of single files, kept by the IDE
#@ "*" project personality=Pendro.Personality
#@ "*" project sources=Bank.dpr
