-- Step 6 of the upgrade: the long texts of the old text type become texts of any length that compare and sort.

alter table [fir] alter column [info] nvarchar(max) not null;

alter table [fir] alter column [opis] nvarchar(max) not null;

alter table [frm] alter column [form] nvarchar(max) not null;
